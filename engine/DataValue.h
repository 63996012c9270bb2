#pragma once
// Read-only JSON values kept in a document's arena: the components' parameters of the
// scene and template files, read once and kept as long as their file is. A value is a
// few words pointing into its document; the document owns every text and element, so
// building one costs a copy of the bytes, not an allocation per value. An object's
// members are kept sorted by key (each key once, the last given counting), as the JSON
// library keeps them, so both read and walk the same.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <vector>

namespace mz {

class DataValue {
public:
    enum class Kind : std::uint8_t { kNull, kBool, kSigned, kUnsigned, kFloat, kString, kArray, kObject };

    // A value asked for as a kind it is not.
    class WrongKind : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    DataValue() = default;
    static DataValue Bool(bool b);
    static DataValue Signed(std::int64_t i);
    static DataValue Unsigned(std::uint64_t u);
    static DataValue Float(double d);

    Kind kind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::kNull; }
    bool IsBool() const { return kind_ == Kind::kBool; }
    // Any number; an integer is one without a fraction or exponent in the text.
    bool IsNumber() const { return kind_ == Kind::kSigned || kind_ == Kind::kUnsigned || kind_ == Kind::kFloat; }
    bool IsInteger() const { return kind_ == Kind::kSigned || kind_ == Kind::kUnsigned; }
    bool IsString() const { return kind_ == Kind::kString; }
    bool IsArray() const { return kind_ == Kind::kArray; }
    bool IsObject() const { return kind_ == Kind::kObject; }

    // Each throws WrongKind for a value of another kind.
    bool AsBool() const;
    std::string_view AsString() const;
    // A number of any kind converted to T as a static_cast converts it.
    template <class T>
    T As() const {
        static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
        switch (kind_) {
            case Kind::kSigned:
                return static_cast<T>(value_.i);
            case Kind::kUnsigned:
                return static_cast<T>(value_.u);
            case Kind::kFloat:
                return static_cast<T>(value_.d);
            default:
                NotA("number");
        }
    }
    int AsInt() const { return As<int>(); }
    float AsFloat() const { return As<float>(); }

    // An array's elements or an object's members, in order; none for other kinds.
    std::size_t size() const { return IsArray() || IsObject() ? size_ : 0; }
    bool empty() const { return size() == 0; }
    const DataValue* begin() const { return IsArray() || IsObject() ? value_.items : nullptr; }
    const DataValue* end() const { return begin() + size(); }
    const DataValue& operator[](std::size_t i) const { return begin()[i]; }
    // An object's member by key; null when there is none or this is not an object.
    const DataValue* Find(std::string_view key) const;
    // The key of an object's member; empty for any other value.
    std::string_view Key() const { return {key_, keySize_}; }

private:
    friend class DataDocument;
    [[noreturn]] void NotA(const char* kind) const;

    Kind kind_ = Kind::kNull;
    std::uint32_t size_ = 0;  // the text's bytes, the elements or the members
    std::uint32_t keySize_ = 0;
    const char* key_ = nullptr;
    union {
        bool b;
        std::int64_t i;
        std::uint64_t u;
        double d;
        const char* text;
        const DataValue* items;
    } value_{};
};

// The arena of a file's values. Values made by one document point into it: they live as
// long as it does. Not copyable; moving it keeps its values where they are.
class DataDocument {
public:
    DataDocument() = default;
    DataDocument(const DataDocument&) = delete;
    DataDocument& operator=(const DataDocument&) = delete;
    DataDocument(DataDocument&&) = default;
    DataDocument& operator=(DataDocument&&) = default;

    // Text kept in the document.
    DataValue String(std::string_view text);
    // An array of these values, copied in.
    DataValue Array(std::span<const DataValue> elements);
    // An object of these members (each made by Member), copied in and sorted by key; of
    // a key given more than once the last counts.
    DataValue Object(std::span<DataValue> members);
    // `value` as the member `key` of an object (the key kept in the document).
    DataValue Member(std::string_view key, DataValue value);
    // The value kept in the document, for a caller to point to.
    const DataValue& Keep(const DataValue& value);

    // A copy of a JSON library value made in this document; Copy keeps it there too.
    DataValue Value(const nlohmann::json& json);
    const DataValue& Copy(const nlohmann::json& json);

private:
    void* Allocate(std::size_t bytes, std::size_t alignment);

    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::byte* free_ = nullptr;
    std::size_t left_ = 0;
    std::size_t nextBlock_ = 16 * 1024;
};

}  // namespace mz
