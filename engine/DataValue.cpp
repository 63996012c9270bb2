/*
 * Builds tagged JSON values and the arena that holds their bytes. Leaf values carry their number
 * or flag inside themselves, while texts, keys, elements and members are copied into the
 * document's blocks and pointed to. Containers are built from the inside out: children first, then
 * Array or Object copies them side by side into the arena. Object also sorts by key, which Find
 * relies on for its binary search.
 */
#include "engine/DataValue.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

namespace mz {

DataValue DataValue::Bool(bool b) {
    DataValue v;
    v.kind_ = Kind::kBool;
    v.value_.b = b;
    return v;
}

DataValue DataValue::Signed(std::int64_t i) {
    DataValue v;
    v.kind_ = Kind::kSigned;
    v.value_.i = i;
    return v;
}

DataValue DataValue::Unsigned(std::uint64_t u) {
    DataValue v;
    v.kind_ = Kind::kUnsigned;
    v.value_.u = u;
    return v;
}

DataValue DataValue::Float(double d) {
    DataValue v;
    v.kind_ = Kind::kFloat;
    v.value_.d = d;
    return v;
}

// The names are indexed by Kind's numeric value, so their order must follow the enum, with the
// three number kinds sharing one name. AsBool on a string (kind 5) reports "a value that is a
// string read as a boolean".
void DataValue::NotA(const char* kind) const {
    static constexpr const char* kNames[] = {"null",     "a boolean", "a number", "a number",
                                             "a number", "a string",  "an array", "an object"};
    throw WrongKind(std::string("a value that is ") + kNames[static_cast<int>(kind_)] + " read as " + kind);
}

bool DataValue::AsBool() const {
    if (!IsBool()) NotA("a boolean");
    return value_.b;
}

std::string_view DataValue::AsString() const {
    if (!IsString()) NotA("a string");
    return {value_.text, size_};
}

const DataValue* DataValue::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    const DataValue* const first = value_.items;
    const DataValue* const last = first + size_;
    // Parameters have a handful of members: a look through them beats a binary search.
    // Most asked-for keys are not there; their length and first byte tell most apart
    // without a call to compare the rest.
    if (size_ <= 8) {
        // The empty test comes before key[0] because an empty key has no first byte, and a member
        // with such a key holds a null key_.
        for (const DataValue* m = first; m != last; ++m)
            if (m->keySize_ == key.size() && (key.empty() || m->key_[0] == key[0]) && m->Key() == key) return m;
        return nullptr;
    }
    // lower_bound gives the first member whose key is not less than the one asked for, which may
    // be a different key or the end; hence the check after it.
    const DataValue* m =
        std::lower_bound(first, last, key, [](const DataValue& a, std::string_view k) { return a.Key() < k; });
    return m != last && m->Key() == key ? m : nullptr;
}

// ---------------------------------------------------------------- document

void* DataDocument::Allocate(std::size_t bytes, std::size_t alignment) {
    // Empty texts and arrays take no storage and get null, so callers test the pointer before
    // copying.
    if (bytes == 0) return nullptr;
    const auto misalignment = reinterpret_cast<std::uintptr_t>(free_) % alignment;
    const std::size_t pad = misalignment == 0 ? 0 : alignment - misalignment;
    // What is left of the old block is abandoned. The new size includes the alignment, so the
    // retry fits whatever padding it needs and recurses once at most. With the first block size of
    // 16384, a request for 100000 bytes aligned to 8 gets a block of 100008, and the next size
    // still becomes 32768.
    if (left_ < pad + bytes) {
        // Blocks double up to a megabyte; a value bigger than a block has one of its own.
        const std::size_t size = std::max(nextBlock_, bytes + alignment);
        nextBlock_ = std::min<std::size_t>(nextBlock_ * 2, 1 << 20);
        blocks_.push_back(std::unique_ptr<std::byte[]>(new std::byte[size]));  // not zeroed: written before read
        free_ = blocks_.back().get();
        left_ = size;
        return Allocate(bytes, alignment);
    }
    std::byte* at = free_ + pad;
    free_ = at + bytes;
    left_ -= pad + bytes;
    return at;
}

namespace {
// Sizes are kept in 32 bits; a longer one throws here instead of being silently cut.
std::uint32_t Count(std::size_t n) {
    if (n > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("a data value too long to keep");
    return static_cast<std::uint32_t>(n);
}
}  // namespace

DataValue DataDocument::String(std::string_view text) {
    DataValue v;
    v.kind_ = DataValue::Kind::kString;
    v.size_ = Count(text.size());
    auto* kept = static_cast<char*>(Allocate(text.size(), 1));
    if (kept) std::memcpy(kept, text.data(), text.size());
    v.value_.text = kept;
    return v;
}

DataValue DataDocument::Array(std::span<const DataValue> elements) {
    DataValue v;
    v.kind_ = DataValue::Kind::kArray;
    v.size_ = Count(elements.size());
    auto* kept = static_cast<DataValue*>(Allocate(elements.size_bytes(), alignof(DataValue)));
    // The arena gives raw bytes, so the elements are constructed there, not assigned. The copy is
    // shallow: texts and nested items stay where they were, so they must live as long as this
    // document.
    if (kept) std::uninitialized_copy(elements.begin(), elements.end(), kept);
    v.value_.items = kept;
    return v;
}

// Reorders and overwrites the caller's span, which is only working space afterwards.
DataValue DataDocument::Object(std::span<DataValue> members) {
    // Sorted by key, the last of a key given twice kept: stable, then each run of one key
    // gives its last. A component's handful of members are sorted in place (the library's
    // stable sort takes a buffer from the heap for each).
    const auto before = [](const DataValue& a, const DataValue& b) { return a.Key() < b.Key(); };
    if (members.size() <= 16) {
        for (std::size_t i = 1; i < members.size(); ++i) {
            const DataValue member = members[i];
            std::size_t j = i;
            // The strict comparison stops at an equal key, so duplicates keep their given order
            // and the last one stays last.
            for (; j > 0 && before(member, members[j - 1]); --j) members[j] = members[j - 1];
            members[j] = member;
        }
    } else {
        std::stable_sort(members.begin(), members.end(), before);
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        // Members a=1, a=2, b=3 lose the first a, leaving a=2, b=3 and kept at 2.
        if (i + 1 < members.size() && members[i + 1].Key() == members[i].Key()) continue;
        members[kept++] = members[i];
    }
    // Objects and arrays share one layout, so only the kind needs changing after the copy.
    DataValue v = Array(members.first(kept));
    v.kind_ = DataValue::Kind::kObject;
    return v;
}

DataValue DataDocument::Member(std::string_view key, DataValue value) {
    auto* kept = static_cast<char*>(Allocate(key.size(), 1));
    if (kept) std::memcpy(kept, key.data(), key.size());
    value.key_ = kept;
    value.keySize_ = Count(key.size());
    return value;
}

const DataValue& DataDocument::Keep(const DataValue& value) {
    // The size is never zero, so Allocate returns real storage here.
    return *new (Allocate(sizeof(DataValue), alignof(DataValue))) DataValue(value);
}

const DataValue& DataDocument::Copy(const nlohmann::json& json) {
    return Keep(Value(json));
}

DataValue DataDocument::Value(const nlohmann::json& json) {
    using Type = nlohmann::json::value_t;
    switch (json.type()) {
        case Type::boolean:
            return DataValue::Bool(json.get<bool>());
        case Type::number_integer:
            return DataValue::Signed(json.get<std::int64_t>());
        case Type::number_unsigned:
            return DataValue::Unsigned(json.get<std::uint64_t>());
        case Type::number_float:
            return DataValue::Float(json.get<double>());
        case Type::string:
            return String(json.get_ref<const std::string&>());
        case Type::array: {
            std::vector<DataValue> elements;
            elements.reserve(json.size());
            for (const nlohmann::json& e : json) elements.push_back(Value(e));
            return Array(elements);
        }
        case Type::object: {
            std::vector<DataValue> members;
            members.reserve(json.size());
            // Each value is finished before Member attaches its key, and the temporary vector can
            // go once Object has copied the members.
            for (auto it = json.begin(); it != json.end(); ++it) members.push_back(Member(it.key(), Value(*it)));
            return Object(members);
        }
        default:
            // null, and the library's binary and discarded values, which no text gives
            return {};
    }
}

}  // namespace mz
