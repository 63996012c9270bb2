/*
 * Keeps the members of a JSON object in the order they were added and finds them by key, with a
 * linear scan or, in larger maps, through an open-addressing hash table of positions. The first
 * lookup that needs the table builds it, so concurrent readers may race to publish one, while
 * changes need the map to themselves. The table's size is not stored but worked out from the
 * member count, so an append must bring an existing table back in step.
 */
#include "foundation/JsonMap.h"

#include <bit>
#include <cstring>
#include <tuple>

#include "foundation/JsonValue.h"

namespace mz {
namespace {

// Slots for `count` members: at most half full. Only used past the threshold.
std::size_t SlotCount(std::size_t count) {
    // 20 members give 40, rounded up to 64 slots. The power of two lets a mask pick the slot, and
    // the empty half makes every probe end.
    return std::bit_ceil(count * 2);
}

}  // namespace

// Keys are short names: a multiply-xor hash over their bytes, a word at a time (the
// last word overlapping the one before it).
std::size_t JsonKeyHash(std::string_view key) noexcept {
    constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;
    const char* p = key.data();
    const std::size_t size = key.size();
    auto mix = [](uint64_t hash, uint64_t word) {
        hash = (hash ^ word) * kMul;
        return hash ^ (hash >> 29);
    };
    // Seeding with the length keeps apart short keys that load the same bytes: "a" and "aa" both
    // yield three a's below.
    uint64_t hash = size * kMul;
    if (size >= 8) {
        uint64_t word = 0;
        std::size_t i = 0;
        for (; i + 8 < size; i += 8) {
            std::memcpy(&word, p + i, 8);
            hash = mix(hash, word);
        }
        // For 11 bytes the loop mixes bytes 0 to 7 and this reads 3 to 10; for exactly 8 the loop
        // does nothing.
        std::memcpy(&word, p + size - 8, 8);
        hash = mix(hash, word);
    } else if (size >= 4) {
        uint32_t low = 0;
        uint32_t high = 0;
        std::memcpy(&low, p, 4);
        std::memcpy(&high, p + size - 4, 4);
        hash = mix(hash, low | static_cast<uint64_t>(high) << 32);
    } else if (size > 0) {
        const auto byte = [p](std::size_t i) { return static_cast<uint64_t>(static_cast<unsigned char>(p[i])); };
        hash = mix(hash, byte(0) | byte(size / 2) << 8 | byte(size - 1) << 16);
    }
    return static_cast<std::size_t>(hash ^ (hash >> 32));
}

namespace {

void IndexInsert(uint32_t* slots, std::size_t slotCount, std::string_view key, std::size_t position) noexcept {
    std::size_t mask = slotCount - 1;
    std::size_t slot = JsonKeyHash(key) & mask;
    while (slots[slot] != 0) slot = (slot + 1) & mask;
    // Stored one up, so that 0 can mean an empty slot: position 0 is written as 1.
    slots[slot] = static_cast<uint32_t>(position + 1);
}

uint32_t* BuildIndex(const JsonMap::Members& members) {
    std::size_t count = SlotCount(members.size());
    auto* slots = new uint32_t[count]();
    for (std::size_t i = 0; i < members.size(); ++i) IndexInsert(slots, count, members[i].first, i);
    return slots;
}

}  // namespace

JsonMap::JsonMap() noexcept = default;

// A key repeated in the list keeps its first position and takes the last value.
JsonMap::JsonMap(std::initializer_list<Member> members) {
    members_.reserve(members.size());
    for (const Member& member : members) Set(member.first, member.second);
}

// A copy builds its own index when it is first searched.
JsonMap::JsonMap(const JsonMap& other) : members_(other.members_) {}

// The table can change hands because it holds positions, not addresses.
JsonMap::JsonMap(JsonMap&& other) noexcept
    : members_(std::move(other.members_)), slots_(other.slots_.exchange(nullptr, std::memory_order_acq_rel)) {}

JsonMap& JsonMap::operator=(const JsonMap& other) {
    if (this != &other) *this = JsonMap(other);
    return *this;
}

JsonMap& JsonMap::operator=(JsonMap&& other) noexcept {
    if (this != &other) {
        DropIndex();
        members_ = std::move(other.members_);
        slots_.store(other.slots_.exchange(nullptr, std::memory_order_acq_rel), std::memory_order_release);
    }
    return *this;
}

JsonMap::~JsonMap() {
    DropIndex();
}

void JsonMap::DropIndex() noexcept {
    // Most maps are never searched: no atomic exchange for them.
    if (slots_.load(std::memory_order_relaxed)) delete[] slots_.exchange(nullptr, std::memory_order_acq_rel);
}

const uint32_t* JsonMap::Index() const noexcept {
    if (members_.size() <= kIndexThreshold) return nullptr;
    uint32_t* slots = slots_.load(std::memory_order_acquire);
    if (slots) return slots;
    uint32_t* built = BuildIndex(members_);
    // On failure the exchange loads the winner's pointer into slots, which is what the last line
    // returns.
    if (slots_.compare_exchange_strong(slots, built, std::memory_order_acq_rel)) return built;
    delete[] built;  // another reader published its table first
    return slots;
}

std::ptrdiff_t JsonMap::IndexOf(std::string_view key) const noexcept {
    const uint32_t* slots = Index();
    if (!slots) {
        for (std::size_t i = 0; i < members_.size(); ++i) {
            if (members_[i].first == key) return static_cast<std::ptrdiff_t>(i);
        }
        return -1;
    }
    // Must match the size the table was built with, or probes would start and wrap at the wrong
    // slots.
    std::size_t mask = SlotCount(members_.size()) - 1;
    for (std::size_t slot = JsonKeyHash(key) & mask;; slot = (slot + 1) & mask) {
        uint32_t entry = slots[slot];
        if (entry == 0) return -1;
        if (members_[entry - 1].first == key) return entry - 1;
    }
}

const JsonValue* JsonMap::Find(std::string_view key) const noexcept {
    std::ptrdiff_t i = IndexOf(key);
    return i < 0 ? nullptr : &members_[static_cast<std::size_t>(i)].second;
}

JsonValue* JsonMap::Find(std::string_view key) noexcept {
    std::ptrdiff_t i = IndexOf(key);
    return i < 0 ? nullptr : &members_[static_cast<std::size_t>(i)].second;
}

// Null means the key was already there; its value is left alone.
JsonValue* JsonMap::Insert(JsonText key, JsonValue value) {
    if (IndexOf(key) >= 0) return nullptr;
    InsertNew(std::move(key), std::move(value));
    return &members_.back().second;
}

// Does not look for the key: the caller must know it is absent, or the map holds it twice.
void JsonMap::InsertNew(JsonText key, JsonValue value) {
    std::size_t before = members_.size();
    members_.emplace_back(std::move(key), std::move(value));
    AfterAppend(before);
}

JsonValue& JsonMap::InsertNew(JsonText key) {
    std::size_t before = members_.size();
    members_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::move(key)), std::forward_as_tuple());
    AfterAppend(before);
    return members_.back().second;
}

// A present index follows the new member (or is rebuilt when its size changes); an
// absent one stays absent until the next lookup.
void JsonMap::AfterAppend(std::size_t before) {
    uint32_t* slots = slots_.load(std::memory_order_relaxed);
    if (!slots) return;
    // Growing from 32 to 33 members goes from 64 to 128 slots and rebuilds, the new member
    // included; from 33 to 34 one insert is enough.
    if (SlotCount(before) != SlotCount(members_.size())) {
        DropIndex();
        slots_.store(BuildIndex(members_), std::memory_order_release);
    } else {
        IndexInsert(slots, SlotCount(members_.size()), members_[before].first, before);
    }
}

void JsonMap::Set(JsonText key, JsonValue value) {
    if (JsonValue* present = Find(key)) {
        *present = std::move(value);
    } else {
        InsertNew(std::move(key), std::move(value));
    }
}

bool operator==(const JsonMap& a, const JsonMap& b) {
    // Order counts: the same members added in another order compare unequal. The tables are not
    // compared.
    return a.members_ == b.members_;
}

}  // namespace mz
