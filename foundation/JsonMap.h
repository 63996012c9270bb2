#pragma once
// A JSON object in memory: members in the order they were added, each key at most once.
// Small objects are searched linearly; past kIndexThreshold members a hash index of
// member positions keeps lookups O(1). The index is built when the map is first searched
// (a parsed object that is only walked or written never hashes its keys), and from then
// on kept up to date by Insert and Set.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/JsonArena.h"
#include "foundation/JsonText.h"

namespace mz {

class JsonValue;
class JsonParser;

// The hash of a member key that the map's index uses (and the parser's duplicate check).
std::size_t JsonKeyHash(std::string_view key) noexcept;

class JsonMap {
public:
    using Member = std::pair<JsonText, JsonValue>;
    using Members = std::vector<Member, JsonAllocator<Member>>;
    using const_iterator = Members::const_iterator;

    static constexpr std::size_t kIndexThreshold = 8;

    JsonMap() noexcept;
    // Later members with an already used key replace the earlier value (as Set does).
    JsonMap(std::initializer_list<Member> members);
    JsonMap(const JsonMap& other);
    JsonMap(JsonMap&& other) noexcept;
    JsonMap& operator=(const JsonMap& other);
    JsonMap& operator=(JsonMap&& other) noexcept;
    ~JsonMap();

    // Defined in JsonValue.h, where the member type is complete.
    std::size_t Size() const noexcept;
    bool Empty() const noexcept;
    const_iterator begin() const noexcept;
    const_iterator end() const noexcept;

    // The member's value, or nullptr when the key is absent.
    const JsonValue* Find(std::string_view key) const noexcept;
    JsonValue* Find(std::string_view key) noexcept;
    bool Contains(std::string_view key) const noexcept;

    // Appends a member; when the key is already present nothing changes and the
    // result is nullptr. Otherwise returns the new member's value.
    JsonValue* Insert(JsonText key, JsonValue value);
    // Appends a member, or replaces the value of the present one in its place.
    void Set(JsonText key, JsonValue value);
    // Appends a member whose key the caller knows is not there yet (the parser, which
    // checks its keys itself).
    void InsertNew(JsonText key, JsonValue value);
    // The same, for a null value to be filled in place; the reference lasts until the
    // next member is added.
    JsonValue& InsertNew(JsonText key);

    void Reserve(std::size_t count);

    // Same members in the same order.
    friend bool operator==(const JsonMap& a, const JsonMap& b);

private:
    friend class JsonParser;  // fills members in place

    std::ptrdiff_t IndexOf(std::string_view key) const noexcept;
    // The index, built on first use; nullptr while the map is small enough to scan.
    const uint32_t* Index() const noexcept;
    void AfterAppend(std::size_t before);
    void DropIndex() noexcept;

    Members members_;
    // Open-addressed table of member position + 1 (0 = empty); its size is a function of
    // members_.size() (SlotCount), so it is rebuilt whenever that size crosses a power of
    // two. Built lazily by const lookups, which may run on several threads at once: the
    // first finished table is published with a compare-exchange.
    mutable std::atomic<uint32_t*> slots_{nullptr};
};

}  // namespace mz

// The members' value type; JsonMap is usable once both are defined.
#include "foundation/JsonValue.h"
