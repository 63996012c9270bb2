#pragma once
// Did a text read completely? The record readers are lenient on purpose: a member of the
// wrong kind reads as its default and a damaged record keeps what was read before the
// damage, which is right for a server reply. Stored player data and packaged tables that
// read only in part must be noticed instead, before anything is written over them or
// built on them. While a ReadCheck lives, the field readers (Json::Deserializer), the
// guarded record reads (RecordReader) and the other stored-data readers note here each
// thing they passed over: a member present with the wrong kind, a record that is not an
// object, a list that is not an array. The check itself logs nothing. Absent members
// are no problem (they have their defaults by design), except in a check that requires
// them: packaged tables are written whole, so a record there that lacks a member is
// another table's record, or a cut one.
//
// Checks nest: notes go to the innermost one. Per thread.

#include <cstddef>
#include <string>
#include <string_view>

namespace mz {

class JsonValue;

class ReadCheck {
public:
    enum class Members { Optional, Required };

    explicit ReadCheck(Members members = Members::Optional);
    ~ReadCheck();
    ReadCheck(const ReadCheck&) = delete;
    ReadCheck& operator=(const ReadCheck&) = delete;

    bool Complete() const { return count_ == 0; }
    std::size_t ProblemCount() const { return count_; }
    // The first problem noted, such as "lives: null where a number belongs"; empty when complete.
    const std::string& FirstProblem() const { return first_; }

    // A check is listening on this thread.
    static bool Active();
    // Notes `problem` in the innermost check; nothing without one.
    static void Note(std::string_view problem);
    // Notes "<key>: <kind of value> where <expected> belongs".
    static void NoteKind(std::string_view key, const JsonValue& value, std::string_view expected);
    // Notes "<key>: missing" when the innermost check requires members.
    static void NoteMissing(std::string_view key);

private:
    ReadCheck* outer_;
    Members members_;
    std::size_t count_ = 0;
    std::string first_;
};

}  // namespace mz
