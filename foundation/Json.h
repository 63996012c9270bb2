#pragma once
// The game's JSON codec: server replies, stored records, packaged tables and page callbacks
// are read into JsonValue trees; values and records are written back as compact JSON.
//
// The reader is lenient on purpose (server, page and stored texts are not always strict
// JSON): missing, repeated and trailing commas are accepted, text after the first
// complete value is ignored, and most malformed input reads as null rather than failing.
// Numbers without a '.' are integers (read digit by digit: 12abc reads as 12), numbers with
// one are 32-bit floats; '.' is the decimal point whatever the locale. Digits with an
// exponent and no '.' are the number they write: 1e5 reads as the integer 100000, 25e-1
// as the float 2.5, and 1e300 as 0 like any float outside the float range.

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/JSerializable.h"
#include "foundation/JsonValue.h"

namespace mz {

// Why a parse failed as a whole (the result is then null).
enum class JsonError : uint8_t {
    None,
    BadKey,        // a member key that is not a string or a number, or an unterminated key
    DuplicateKey,  // the same key twice in one object
    BadCodePoint,  // a \U escape beyond U+10FFFF or naming a surrogate
    TooDeep,       // objects and arrays nested deeper than Json::kMaxDepth
};

class Json {
public:
    // Nesting limit of parsed text, so hostile input cannot exhaust the stack.
    static constexpr int kMaxDepth = 512;

    // Reads one value from the start of `json`. Never throws: malformed parts read as
    // null as described above; a parse error makes the whole result null, is logged
    // (debug logging only, never the text) and is reported through `error` when given.
    static JsonValue Deserialize(std::string_view json, JsonError* error = nullptr);

    // Compact JSON text of a value: a JsonValue, a JSerializable record (its own text,
    // inserted unchanged), a bool, an integer, a float, a string, a vector, an optional
    // or a pointer (null when empty) of those.
    template <class T>
    static std::string Serialize(const T& value);

    class Serializer;
    class Deserializer;
};

// Appends values to a text as JSON; no whitespace anywhere.
class Json::Serializer {
public:
    explicit Serializer(std::string& builder) : builder_(builder) {}

    void SerializeValue(const JsonValue& value);
    void SerializeValue(const JsonMap& map) { SerializeObject(map); }
    void SerializeValue(const JSerializable& record) { builder_ += record.Serialize(); }
    void SerializeValue(std::nullptr_t) { builder_ += "null"; }
    void SerializeValue(bool value) { builder_ += value ? "true" : "false"; }
    // A single character is written as a one-character string.
    void SerializeValue(char value) { SerializeString(std::string_view(&value, 1)); }
    template <std::integral T>
    void SerializeValue(T value) {
        if constexpr (std::is_signed_v<T>) {
            SerializeInteger(static_cast<int64_t>(value));
        } else {
            SerializeUnsigned(static_cast<uint64_t>(value));
        }
    }
    // The shortest text that reads back as the same float, always with a '.' when in
    // exponent form; a whole float in fixed form has none and reads back as an integer.
    void SerializeValue(float value);
    void SerializeValue(double value);
    void SerializeValue(const std::string& value) { SerializeString(value); }
    void SerializeValue(std::string_view value) { SerializeString(value); }
    void SerializeValue(const char* value) {
        if (value) {
            SerializeString(value);
        } else {
            SerializeValue(nullptr);
        }
    }
    template <class T, class A>
    void SerializeValue(const std::vector<T, A>& list) {
        builder_ += '[';
        bool first = true;
        for (const auto& element : list) {
            if (!first) builder_ += ',';
            first = false;
            SerializeValue(element);
        }
        builder_ += ']';
    }
    template <class T>
    void SerializeValue(const std::optional<T>& value) {
        if (value) {
            SerializeValue(*value);
        } else {
            SerializeValue(nullptr);
        }
    }
    template <class T>
    void SerializeValue(const T* value) {
        if (value) {
            SerializeValue(*value);
        } else {
            SerializeValue(nullptr);
        }
    }
    template <class T, class D>
    void SerializeValue(const std::unique_ptr<T, D>& value) {
        SerializeValue(static_cast<const T*>(value.get()));
    }
    template <class T>
    void SerializeValue(const std::shared_ptr<T>& value) {
        SerializeValue(static_cast<const T*>(value.get()));
    }

    void SerializeObject(const JsonMap& map);
    void SerializeArray(const JsonValue::List& list);
    // Quoted, one escape per UTF-16 unit outside printable ASCII ("\u00e9", surrogate
    // pairs as two escapes); bytes that are not UTF-8 are written as "\ufffd".
    void SerializeString(std::string_view text);

private:
    void SerializeInteger(int64_t value);
    void SerializeUnsigned(uint64_t value);

    std::string& builder_;
};

// Field readers for records: one member of a parsed object with a default. They never
// fail: a missing map or key or a null member gives the default, a value of another kind
// is read leniently from its text form (Utils::ParseInt and friends), and a list or map
// where a scalar is expected counts as absent.
class Json::Deserializer {
public:
    // The member as parsed; a null value when `map` is not a map or lacks the key.
    static const JsonValue& SafeObject(const JsonValue& map, std::string_view key);
    // An integer member narrowed to 32 bits; other kinds through Utils::ParseInt.
    static int32_t SafeInt(const JsonValue& map, std::string_view key, int32_t defaultValue);
    // An integer member with all 64 bits; other kinds through Utils::ParseLong.
    static int64_t SafeLong(const JsonValue& map, std::string_view key, int64_t defaultValue);
    static float SafeFloat(const JsonValue& map, std::string_view key, float defaultValue);
    // Never null: a string member as is, another scalar as its text form.
    static std::string SafeString(const JsonValue& map, std::string_view key, std::string_view defaultValue);
    // A bool member as is; other kinds are true only for the text "True" or "true".
    static bool SafeBool(const JsonValue& map, std::string_view key, bool defaultValue);
    // The default when the member is not a non-empty list; else Utils::ParseInt of
    // each element's text (null elements and containers read 0).
    static std::vector<int32_t> SafeIntList(const JsonValue& map, std::string_view key,
                                            const std::vector<int32_t>& defaultValue = {});
};

template <class T>
std::string Json::Serialize(const T& value) {
    std::string builder;
    // A record's text is some KB: start beyond the first few doublings.
    if constexpr (std::is_same_v<T, JsonValue>) {
        if (value.IsMap() || value.IsList()) builder.reserve(256);
    } else if constexpr (std::is_same_v<T, JsonMap>) {
        builder.reserve(256);
    }
    Serializer(builder).SerializeValue(value);
    return builder;
}

}  // namespace mz
