/*
 * Builds, copies, moves and destroys the tagged union behind a JSON value, and reads it out
 * leniently. kind_ says which union member is alive; texts, lists and maps begin with placement
 * new and end with an explicit destructor call, so kind_ and the live member must change together.
 * Destroy brings a value back to null, and the Set methods and both assignments build the new
 * content on that blank state.
 */
#include "foundation/JsonValue.h"

#include <charconv>
#include <new>
#include <utility>

#include "foundation/Json.h"
#include "foundation/Utils.h"

namespace mz {
namespace {

// One shared empty list, so that AsList can return a reference for the other kinds too; a
// temporary would dangle.
const JsonValue::List& EmptyList() {
    static const JsonValue::List empty;
    return empty;
}
const JsonMap& EmptyMap() {
    static const JsonMap empty;
    return empty;
}

}  // namespace

JsonValue::JsonValue(std::string_view value) : kind_(Kind::String) {
    new (&text_) JsonText(value);
}
JsonValue::JsonValue(JsonText value) noexcept : kind_(Kind::String) {
    new (&text_) JsonText(std::move(value));
}
// A null pointer gives an empty string value, not a JSON null.
JsonValue::JsonValue(const char* value) : JsonValue(std::string_view(value ? value : "")) {}
JsonValue::JsonValue(List value) noexcept : kind_(Kind::List) {
    new (&list_) List(std::move(value));
}
JsonValue::JsonValue(Map value) noexcept : kind_(Kind::Map) {
    new (&map_) Map(std::move(value));
}

JsonValue::JsonValue(const JsonValue& other) : kind_(Kind::Null), int_(0) {
    CopyFrom(other);
}

JsonValue& JsonValue::operator=(const JsonValue& other) {
    if (this != &other) {
        // Copy first: `other` may live inside this value's own list or map.
        JsonValue copy(other);
        // Nothing has changed up to here, so a copy that throws leaves this value as it was.
        Destroy();
        MoveFrom(std::move(copy));
    }
    return *this;
}

void JsonValue::MoveAssignHeap(JsonValue&& other) noexcept {
    if (this == &other) return;
    // Take `other` out first: it may live inside this value's own list or map.
    JsonValue taken(std::move(other));
    // When a list is assigned its own first element, this ends the list together with that
    // element, by now null, while `taken` still holds the content.
    Destroy();
    MoveFrom(std::move(taken));
}

// Ends the live member but leaves kind_ as it was: Destroy resets it afterwards, and the
// destructor has no need to.
void JsonValue::DestroyHeap() noexcept {
    switch (kind_) {
        case Kind::String:
            text_.~JsonText();
            break;
        case Kind::List:
            list_.~vector();
            break;
        case Kind::Map:
            map_.~JsonMap();
            break;
        default:
            break;
    }
}

// Expects *this to be null.
void JsonValue::CopyFrom(const JsonValue& other) {
    switch (other.kind_) {
        case Kind::Null:
            break;
        case Kind::Bool:
            bool_ = other.bool_;
            break;
        case Kind::Int:
            int_ = other.int_;
            break;
        case Kind::Float:
            float_ = other.float_;
            break;
        case Kind::String:
            new (&text_) JsonText(other.text_);
            break;
        case Kind::List:
            new (&list_) List(other.list_);
            break;
        case Kind::Map:
            new (&map_) Map(other.map_);
            break;
    }
    // Set after the member is constructed, so a copy that throws never leaves a kind naming a
    // member that is not alive.
    kind_ = other.kind_;
}

void JsonValue::MoveHeapFrom(JsonValue&& other) noexcept {
    switch (other.kind_) {
        case Kind::String:
            new (&text_) JsonText(std::move(other.text_));
            break;
        case Kind::List:
            new (&list_) List(std::move(other.list_));
            break;
        case Kind::Map:
            new (&map_) Map(std::move(other.map_));
            break;
        default:
            break;
    }
    kind_ = other.kind_;
    // A moved-from text, list or map is still a live object, so its destructor has to run before
    // `other` becomes null.
    other.Destroy();
}

// The old content is gone before the new text exists, so a view into it must not be used to fill
// the result. The same holds for SetList and SetMap.
JsonText& JsonValue::SetText() {
    Destroy();
    new (&text_) JsonText();
    kind_ = Kind::String;
    return text_;
}

JsonValue::List& JsonValue::SetList() {
    Destroy();
    new (&list_) List();
    kind_ = Kind::List;
    return list_;
}

JsonMap& JsonValue::SetMap() {
    Destroy();
    new (&map_) Map();
    kind_ = Kind::Map;
    return map_;
}

// The view points into the value's own storage. A short text lies in the object itself, so the
// view must not outlive the value or be used after a move.
std::string_view JsonValue::AsString() const noexcept {
    return kind_ == Kind::String ? text_.View() : std::string_view();
}
const JsonValue::List& JsonValue::AsList() const noexcept {
    return kind_ == Kind::List ? list_ : EmptyList();
}
const JsonMap& JsonValue::AsMap() const noexcept {
    return kind_ == Kind::Map ? map_ : EmptyMap();
}

const JsonValue* JsonValue::Find(std::string_view key) const noexcept {
    return kind_ == Kind::Map ? map_.Find(key) : nullptr;
}

std::string JsonValue::TextForm() const {
    std::string text;
    switch (kind_) {
        case Kind::Bool:
            text = bool_ ? "True" : "False";
            break;
        case Kind::Int: {
            // The longest result, -9223372036854775808, has 20 characters, so the conversion
            // cannot run out of room and its error code needs no check.
            char buffer[24];
            auto result = std::to_chars(buffer, buffer + sizeof buffer, int_);
            text.assign(buffer, result.ptr);
            break;
        }
        case Kind::Float:
            Json::Serializer(text).SerializeValue(float_);
            break;
        case Kind::String:
            text.assign(text_.View());
            break;
        // A container has no text a reader could use; the field readers treat it as absent.
        case Kind::Null:
        case Kind::List:
        case Kind::Map:
            break;
    }
    return text;
}

// The decimal text of an integer reads back as the integer itself (wrapped to 32 bits
// for ParseInt), so only strings and floats need their digits walked. A float's text is
// at most 15 characters: it stays in the string's own buffer.
int32_t JsonValue::LenientInt() const {
    switch (kind_) {
        case Kind::Int:
            // The cast keeps the low 32 bits: 4294967301 gives 5.
            return static_cast<int32_t>(int_);
        case Kind::String:
            return Utils::ParseInt(text_.View());
        case Kind::Float:
            return Utils::ParseInt(TextForm());
        default:
            return 0;
    }
}

int64_t JsonValue::LenientLong() const {
    switch (kind_) {
        case Kind::Int:
            return int_;
        case Kind::String:
            return Utils::ParseLong(text_.View());
        case Kind::Float:
            return Utils::ParseLong(TextForm());
        default:
            return 0;
    }
}

bool operator==(const JsonValue& a, const JsonValue& b) noexcept {
    // Numbers of different kinds are never equal: integer 1 differs from float 1.0.
    if (a.kind_ != b.kind_) return false;
    switch (a.kind_) {
        case JsonValue::Kind::Null:
            return true;
        case JsonValue::Kind::Bool:
            return a.bool_ == b.bool_;
        case JsonValue::Kind::Int:
            return a.int_ == b.int_;
        case JsonValue::Kind::Float:
            // A NaN differs from itself, so a list holding one is unequal even to its own copy.
            return a.float_ == b.float_;
        case JsonValue::Kind::String:
            return a.text_ == b.text_;
        case JsonValue::Kind::List:
            return a.list_ == b.list_;
        case JsonValue::Kind::Map:
            return a.map_ == b.map_;
    }
    return false;
}

}  // namespace mz
