#pragma once
// Credentials in a file of their own, readable and writable by the owner only
// (mode 0600 from creation on), saved atomically on every change. The fallback when
// the desktop offers no Secret Service: the file is protected by its mode, not
// encrypted. A damaged file is set aside and the store starts empty.

#include <filesystem>
#include <map>

#include "engine/CredentialStore.h"
#include "engine/StoredFile.h"

namespace mz {

class FileCredentialStore : public CredentialStore {
public:
    // step replaces the write of a save (tests).
    explicit FileCredentialStore(std::filesystem::path file, StoredFile::WriteStep step = {});

    std::optional<std::string> Get(std::string_view key) override;
    bool Set(std::string_view key, std::string_view value) override;
    bool Remove(std::string_view key) override;

    const std::filesystem::path& File() const { return file_; }

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    void Load();
    bool Store(const Values& values);

    std::filesystem::path file_;
    StoredFile::WriteStep step_;
    Values values_;
};

}  // namespace mz
