#pragma once
// Credentials in the desktop's Secret Service (the login keyring) over D-Bus.
//
// Items carry the attributes "profile" (the data directory, so every profile keeps
// its own token) and "key". Values the store has read or written are remembered, so
// storing an unchanged value costs no D-Bus call. A locked keyring may ask the user
// to unlock it during Get or Set. Main thread only.

#include <map>
#include <memory>

#include "engine/CredentialStore.h"

namespace mz {

class SecretServiceCredentialStore : public CredentialStore {
public:
    // Null unless a Secret Service answers on the session bus. Decides without
    // waiting when there is no session bus (no DBUS_SESSION_BUS_ADDRESS and no
    // $XDG_RUNTIME_DIR/bus) or the service is absent, and within a few seconds when
    // the bus itself does not answer. libsecret and GIO are opened here, once there is
    // a bus to look on; without them there is no store either.
    static std::unique_ptr<SecretServiceCredentialStore> Connect(std::string profile);
    ~SecretServiceCredentialStore() override;

    std::optional<std::string> Get(std::string_view key) override;
    bool Set(std::string_view key, std::string_view value) override;
    bool Remove(std::string_view key) override;

    SecretServiceCredentialStore(const SecretServiceCredentialStore&) = delete;
    SecretServiceCredentialStore& operator=(const SecretServiceCredentialStore&) = delete;

private:
    SecretServiceCredentialStore(std::string profile, void* bus);

    std::string profile_;
    void* bus_;  // GDBusConnection*, held so the connection keeps the settings Connect gave it
    // What the keyring holds for a key, as far as this store has seen: a value or nothing.
    std::map<std::string, std::optional<std::string>, std::less<>> known_;
};

}  // namespace mz
