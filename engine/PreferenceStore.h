#pragma once
// The key-value preferences of one profile, kept in memory and written to one file
// by Save.
//
// Two kinds of entry, whole numbers and texts. Reading a key as the other kind gives
// the default; writing a key replaces it whatever kind it was. Keys and texts are
// UTF-8. Set and Delete change memory only: nothing reaches the disk until Save, so
// the game saves after its changes (and before it quits).
//
// The file is a JSON object of the entries, saved atomically. A file that cannot be
// read as such is set aside under a timestamped name and the store starts empty.
// Main thread only.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/StoredFile.h"

namespace mz {

class PreferenceStore {
public:
    // Binds to file and loads it. step replaces the write of a save (tests).
    explicit PreferenceStore(std::filesystem::path file, StoredFile::WriteStep step = {});

    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every entry to the file. False when the write failed; the previous file
    // is then intact and the entries stay in memory for the next try.
    bool Save();

    const std::filesystem::path& File() const { return file_; }

private:
    using Value = std::variant<int, std::string>;

    void Load();
    std::string Serialize() const;

    std::filesystem::path file_;
    StoredFile::WriteStep step_;
    std::map<std::string, Value, std::less<>> entries_;
};

}  // namespace mz
