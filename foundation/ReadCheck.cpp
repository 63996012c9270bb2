/*
 * Keeps a per-thread stack of live checks, linked through outer_, and counts the problems that
 * readers report to the top one. Reports made while no check lives are dropped.
 */
#include "foundation/ReadCheck.h"

#include "foundation/JsonValue.h"

namespace mz {
namespace {

thread_local ReadCheck* current = nullptr;

const char* KindName(const JsonValue& value) {
    switch (value.GetKind()) {
        case JsonValue::Kind::Null:
            return "null";
        case JsonValue::Kind::Bool:
            return "a flag";
        case JsonValue::Kind::Int:
            return "a whole number";
        case JsonValue::Kind::Float:
            return "a fraction";
        case JsonValue::Kind::String:
            return "a text";
        case JsonValue::Kind::List:
            return "an array";
        case JsonValue::Kind::Map:
            return "an object";
    }
    return "a value";
}

}  // namespace

ReadCheck::ReadCheck(Members members) : outer_(current), members_(members) {
    current = this;
}

ReadCheck::~ReadCheck() {
    // Correct only when checks end in reverse order of creation, as local variables do. Problems
    // of the inner check are not passed to the outer one.
    current = outer_;
}

bool ReadCheck::Active() {
    return current != nullptr;
}

void ReadCheck::Note(std::string_view problem) {
    ReadCheck* check = current;
    if (!check) return;
    // Later problems only raise the count: after three notes ProblemCount is 3 and FirstProblem
    // still gives the first.
    if (check->count_++ == 0) check->first_ = std::string(problem);
}

void ReadCheck::NoteKind(std::string_view key, const JsonValue& value, std::string_view expected) {
    // Returns early to spare building the text when nobody listens.
    if (!current) return;
    Note(std::string(key) + ": " + KindName(value) + " where " + std::string(expected) + " belongs");
}

void ReadCheck::NoteMissing(std::string_view key) {
    if (!current || current->members_ != Members::Required) return;
    Note(std::string(key) + ": missing");
}

}  // namespace mz
