#pragma once
// One value of a parsed JSON tree: null, bool, integer, float, string, list or map.
//
// Integers keep 64 bits: AsInt() gives the low 32 bits (the game's 32-bit reading, which
// wraps), AsLong() the whole value, so user ids and team totals sent as numbers survive.
// Floats are 32-bit. Strings are UTF-8. A parsed tree keeps its arrays and longer texts
// in its parse's arena (JsonArena); values copied or moved out of it stay valid alone.
//
// The As*() accessors never fail: a value of another kind gives 0, false or an empty
// string, list or map. Callers that must tell kinds apart test Is*() first.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/JsonArena.h"
#include "foundation/JsonMap.h"
#include "foundation/JsonText.h"

namespace mz {

class JsonValue {
public:
    enum class Kind : uint8_t { Null, Bool, Int, Float, String, List, Map };
    using List = std::vector<JsonValue, JsonAllocator<JsonValue>>;
    using Map = JsonMap;

    JsonValue() noexcept : kind_(Kind::Null), int_(0) {}
    JsonValue(std::nullptr_t) noexcept : JsonValue() {}
    JsonValue(bool value) noexcept : kind_(Kind::Bool), bool_(value) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) JsonValue(T value)
    noexcept : kind_(Kind::Int), int_(static_cast<int64_t>(value)) {}
    JsonValue(float value) noexcept : kind_(Kind::Float), float_(value) {}
    // The tree holds 32-bit floats only; convert explicitly.
    JsonValue(double) = delete;
    JsonValue(std::string_view value);
    JsonValue(const std::string& value) : JsonValue(std::string_view(value)) {}
    JsonValue(const char* value);
    JsonValue(JsonText value) noexcept;
    JsonValue(List value) noexcept;
    JsonValue(Map value) noexcept;

    JsonValue(const JsonValue& other);
    // Moves leave `other` null. Scalars are handled inline: the parser moves many.
    JsonValue(JsonValue&& other) noexcept : kind_(Kind::Null), int_(0) { MoveFrom(std::move(other)); }
    JsonValue& operator=(const JsonValue& other);
    JsonValue& operator=(JsonValue&& other) noexcept {
        if (HoldsHeap()) {
            MoveAssignHeap(std::move(other));
        } else if (this != &other) {
            MoveFrom(std::move(other));
        }
        return *this;
    }
    ~JsonValue() {
        if (HoldsHeap()) DestroyHeap();
    }

    Kind GetKind() const noexcept { return kind_; }
    bool IsNull() const noexcept { return kind_ == Kind::Null; }
    bool IsBool() const noexcept { return kind_ == Kind::Bool; }
    bool IsInt() const noexcept { return kind_ == Kind::Int; }
    bool IsFloat() const noexcept { return kind_ == Kind::Float; }
    bool IsString() const noexcept { return kind_ == Kind::String; }
    bool IsList() const noexcept { return kind_ == Kind::List; }
    bool IsMap() const noexcept { return kind_ == Kind::Map; }

    bool AsBool() const noexcept { return kind_ == Kind::Bool && bool_; }
    // Low 32 bits, wrapping: 3000000000 gives -1294967296.
    int32_t AsInt() const noexcept { return kind_ == Kind::Int ? static_cast<int32_t>(int_) : 0; }
    int64_t AsLong() const noexcept { return kind_ == Kind::Int ? int_ : 0; }
    float AsFloat() const noexcept { return kind_ == Kind::Float ? float_ : 0.0f; }
    std::string_view AsString() const noexcept;
    const List& AsList() const noexcept;
    const Map& AsMap() const noexcept;
    // A string's text as the value keeps it; nullptr for the other kinds.
    const JsonText* TextIfString() const noexcept { return kind_ == Kind::String ? &text_ : nullptr; }

    // Replace this value by an empty list or map and return it, to build a tree in place.
    List& SetList();
    Map& SetMap();

    // A member of a map; nullptr when this is not a map or has no such key.
    const JsonValue* Find(std::string_view key) const noexcept;
    bool Contains(std::string_view key) const noexcept { return Find(key) != nullptr; }

    // The text the lenient readers parse: a string as itself, an integer in decimal, a
    // float as the writer writes it, "True" or "False"; empty for null, lists and maps.
    std::string TextForm() const;

    // Utils::ParseInt / ParseLong of TextForm(), read from the value itself: an integer
    // gives its low 32 bits or all 64, a string its digits (any '-' negates, wrapping),
    // a float the digits it is written with (1.5 -> 15); flags, null and containers 0.
    int32_t LenientInt() const;
    int64_t LenientLong() const;

    // Same kind and value (floats compared with ==), lists and maps element by element.
    friend bool operator==(const JsonValue& a, const JsonValue& b) noexcept;

private:
    friend class JsonParser;  // reads texts in place
    JsonText& SetText();

    bool HoldsHeap() const noexcept { return kind_ >= Kind::String; }
    void Destroy() noexcept {
        if (HoldsHeap()) DestroyHeap();
        kind_ = Kind::Null;
        int_ = 0;
    }
    void DestroyHeap() noexcept;
    void CopyFrom(const JsonValue& other);
    // Expects *this to hold nothing on the heap; leaves `other` null.
    void MoveFrom(JsonValue&& other) noexcept {
        switch (other.kind_) {
            case Kind::Null:
                int_ = 0;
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
            default:
                MoveHeapFrom(std::move(other));
                return;
        }
        kind_ = other.kind_;
    }
    void MoveHeapFrom(JsonValue&& other) noexcept;
    void MoveAssignHeap(JsonValue&& other) noexcept;

    Kind kind_;
    union {
        bool bool_;
        int64_t int_;
        float float_;
        JsonText text_;
        List list_;
        Map map_;
    };
};

inline std::size_t JsonMap::Size() const noexcept {
    return members_.size();
}
inline bool JsonMap::Empty() const noexcept {
    return members_.empty();
}
inline JsonMap::const_iterator JsonMap::begin() const noexcept {
    return members_.begin();
}
inline JsonMap::const_iterator JsonMap::end() const noexcept {
    return members_.end();
}
inline bool JsonMap::Contains(std::string_view key) const noexcept {
    return Find(key) != nullptr;
}
inline void JsonMap::Reserve(std::size_t count) {
    members_.reserve(count);
}

}  // namespace mz
