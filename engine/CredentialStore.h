#pragma once
// Protected storage for credentials (the server-issued auth token), apart from the
// plain preferences.
//
// Backends: the desktop's Secret Service when one is reachable, else an owner-only
// file in the data directory, and an in-memory store for tests. Values never reach
// a log. Each Set and Remove is stored at once. Main thread only.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace mz {

class CredentialStore {
public:
    static constexpr const char* kFileName = "credentials.json";

    virtual ~CredentialStore() = default;

    // The stored value, nullopt when there is none or the storage failed.
    virtual std::optional<std::string> Get(std::string_view key) = 0;
    // True once the value is stored durably.
    virtual bool Set(std::string_view key, std::string_view value) = 0;
    // True when no value is left under key (also when there was none).
    virtual bool Remove(std::string_view key) = 0;

    // The best backend for the profile in dataDir: the Secret Service if one answers
    // quickly, else <dataDir>/credentials.json.
    static std::unique_ptr<CredentialStore> Create(const std::filesystem::path& dataDir);

    // The store the game uses, created on first use for Paths::DataDir().
    static CredentialStore& Current();
    // Replaces the current store and returns the previous one (null if none was made
    // yet). Passing null makes the next Current() create the default again.
    static std::unique_ptr<CredentialStore> Use(std::unique_ptr<CredentialStore> store);
};

}  // namespace mz
