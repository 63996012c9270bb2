/*
 * Chooses the credential backend and holds the one store callers share: Current() fills the slot
 * through Create() when it is empty, and Use() swaps its content and hands the old store out.
 */
#include "engine/CredentialStore.h"

#include "engine/FileCredentialStore.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/SecretServiceCredentialStore.h"

namespace mz {
namespace {

std::unique_ptr<CredentialStore>& Slot() {
    static std::unique_ptr<CredentialStore> store;
    return store;
}

}  // namespace

std::unique_ptr<CredentialStore> CredentialStore::Create(const std::filesystem::path& dataDir) {
#ifndef __EMSCRIPTEN__
    // The browser has no session bus: its credentials go to the file in the page's
    // stored folder.
    if (auto keyring = SecretServiceCredentialStore::Connect(dataDir.string())) {
        Log::Debug("credentials: using the desktop Secret Service");
        return keyring;
    }
#endif
    Log::Debug("credentials: no Secret Service; using an owner-only file");
    return std::make_unique<FileCredentialStore>(dataDir / kFileName);
}

CredentialStore& CredentialStore::Current() {
    std::unique_ptr<CredentialStore>& store = Slot();
    if (!store) store = Create(Paths::DataDir());
    return *store;
}

// A reference taken earlier from Current() points into the store returned here, so it dangles once
// the caller drops that result.
std::unique_ptr<CredentialStore> CredentialStore::Use(std::unique_ptr<CredentialStore> store) {
    std::unique_ptr<CredentialStore> previous = std::move(Slot());
    Slot() = std::move(store);
    return previous;
}

}  // namespace mz
