#include "foundation/JsonMap.h"

#include <bit>
#include <functional>

#include "foundation/JsonValue.h"

namespace mz {
namespace {

// Slots for `count` members: at most half full. Only used past the threshold.
std::size_t SlotCount(std::size_t count) {
    return std::bit_ceil(count * 2);
}

std::size_t HashKey(std::string_view key) {
    return std::hash<std::string_view>{}(key);
}

}  // namespace

JsonMap::JsonMap() noexcept = default;

JsonMap::JsonMap(std::initializer_list<Member> members) {
    members_.reserve(members.size());
    for (const Member& member : members) Set(member.first, member.second);
}

JsonMap::JsonMap(const JsonMap& other) : members_(other.members_) {
    if (other.slots_) {
        std::size_t count = SlotCount(members_.size());
        slots_ = std::make_unique<uint32_t[]>(count);
        std::copy(other.slots_.get(), other.slots_.get() + count, slots_.get());
    }
}

JsonMap::JsonMap(JsonMap&& other) noexcept = default;

JsonMap& JsonMap::operator=(const JsonMap& other) {
    if (this != &other) *this = JsonMap(other);
    return *this;
}

JsonMap& JsonMap::operator=(JsonMap&& other) noexcept = default;
JsonMap::~JsonMap() = default;

std::ptrdiff_t JsonMap::IndexOf(std::string_view key) const noexcept {
    if (!slots_) {
        for (std::size_t i = 0; i < members_.size(); ++i) {
            if (members_[i].first == key) return static_cast<std::ptrdiff_t>(i);
        }
        return -1;
    }
    std::size_t mask = SlotCount(members_.size()) - 1;
    for (std::size_t slot = HashKey(key) & mask;; slot = (slot + 1) & mask) {
        uint32_t entry = slots_[slot];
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

JsonValue* JsonMap::Insert(std::string key, JsonValue value) {
    if (IndexOf(key) >= 0) return nullptr;
    std::size_t before = members_.size();
    members_.emplace_back(std::move(key), std::move(value));
    if (members_.size() > kIndexThreshold) {
        if (!slots_ || SlotCount(before) != SlotCount(members_.size())) {
            RebuildIndex();
        } else {
            IndexInsert(before);
        }
    }
    return &members_.back().second;
}

void JsonMap::Set(std::string key, JsonValue value) {
    if (JsonValue* present = Find(key)) {
        *present = std::move(value);
    } else {
        Insert(std::move(key), std::move(value));
    }
}

void JsonMap::RebuildIndex() {
    slots_ = std::make_unique<uint32_t[]>(SlotCount(members_.size()));
    for (std::size_t i = 0; i < members_.size(); ++i) IndexInsert(i);
}

void JsonMap::IndexInsert(std::size_t position) noexcept {
    std::size_t mask = SlotCount(members_.size()) - 1;
    std::size_t slot = HashKey(members_[position].first) & mask;
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    slots_[slot] = static_cast<uint32_t>(position + 1);
}

bool operator==(const JsonMap& a, const JsonMap& b) {
    return a.members_ == b.members_;
}

}  // namespace mz
