#pragma once
// Credentials held in memory only, for tests. Fail() makes every later call fail,
// as a storage that has gone away does.

#include <map>

#include "engine/CredentialStore.h"

namespace mz {

class MemoryCredentialStore : public CredentialStore {
public:
    std::optional<std::string> Get(std::string_view key) override;
    bool Set(std::string_view key, std::string_view value) override;
    bool Remove(std::string_view key) override;

    void Fail(bool failing) { failing_ = failing; }

private:
    std::map<std::string, std::string, std::less<>> values_;
    bool failing_ = false;
};

}  // namespace mz
