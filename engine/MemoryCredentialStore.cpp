/*
 * Keeps the pairs in a map; while the failing flag is set each call returns before touching it, so
 * the stored values are there again once the flag is cleared.
 */
#include "engine/MemoryCredentialStore.h"

namespace mz {

std::optional<std::string> MemoryCredentialStore::Get(std::string_view key) {
    if (failing_) return std::nullopt;
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool MemoryCredentialStore::Set(std::string_view key, std::string_view value) {
    if (failing_) return false;
    values_.insert_or_assign(std::string(key), std::string(value));
    return true;
}

// Removing an absent key also succeeds; false means only that the store is failing.
bool MemoryCredentialStore::Remove(std::string_view key) {
    if (failing_) return false;
    const auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
    return true;
}

}  // namespace mz
