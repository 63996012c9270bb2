/*
 * Holds credentials as a map of strings in memory and mirrors it to one JSON file. The constructor
 * loads the file; from then on Get answers from memory alone. Set and Remove change a copy of the
 * map and pass it to Store, which writes the file first and replaces the map only once the write
 * succeeded.
 */
#include "engine/FileCredentialStore.h"

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Paths.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace mz {
namespace {

constexpr mode_t kOwnerOnly = 0600;
// Levels of objects and arrays the file may nest (it is one flat object).
constexpr int kMaxNesting = 512;

}  // namespace

FileCredentialStore::FileCredentialStore(fs::path file, StoredFile::WriteStep step)
    : file_(std::move(file)), step_(std::move(step)) {
    Load();
}

std::optional<std::string> FileCredentialStore::Get(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool FileCredentialStore::Set(std::string_view key, std::string_view value) {
    const auto it = values_.find(key);
    // An unchanged value counts as saved, so setting it again costs no write.
    if (it != values_.end() && it->second == value) return true;
    Values next = values_;
    next.insert_or_assign(std::string(key), std::string(value));
    return Store(next);
}

bool FileCredentialStore::Remove(std::string_view key) {
    // Removing an absent key succeeds without a write. It also means the find in the copy below
    // hits, which erase needs because it must not be given end().
    if (values_.find(key) == values_.end()) return true;
    Values next = values_;
    next.erase(next.find(key));
    return Store(next);
}

// Memory follows the file: a failed save keeps the values that are on disk.
bool FileCredentialStore::Store(const Values& values) {
    json object = json::object();
    for (const auto& [key, value] : values) object[key] = value;
    std::string bytes;
    try {
        // dump() throws on invalid UTF-8 in a key or a value. This happens before the file is
        // touched, so both file and map stay as they were.
        bytes = object.dump();
    } catch (const json::type_error&) {
        Log::Warning("credentials: refused a value that is not valid UTF-8");
        return false;
    }
    if (!file_.parent_path().empty()) Paths::EnsureDirectory(file_.parent_path());
    if (!StoredFile::Save(file_, bytes, kOwnerOnly, step_)) return false;
    values_ = values;
    return true;
}

void FileCredentialStore::Load() {
    values_.clear();
    StoredFile::RemoveStaleTemporary(file_);
    std::string bytes;
    switch (StoredFile::Read(file_, bytes)) {
        case StoredFile::ReadStatus::Missing:
            return;
        case StoredFile::ReadStatus::Failed:
        case StoredFile::ReadStatus::Refused:
            if (const auto aside = StoredFile::SetAside(file_)) {
                Log::Warning("credentials: unreadable file set aside as " + aside->string());
            }
            return;
        case StoredFile::ReadStatus::Ok:
            break;
    }

    // A file widened by hand (or an old copy) is narrowed again before it is used.
    struct stat info {};
    // The mask picks the group and other bits: 0644 & 077 is 044, so the mode is narrowed, while
    // 0600 & 077 is 0 and is left alone.
    if (::stat(file_.c_str(), &info) == 0 && (info.st_mode & 077) != 0) {
        Log::Warning("credentials: " + file_.string() + " was readable by others; restricting it to the owner");
        ::chmod(file_.c_str(), kOwnerOnly);
    }

    // A flat object: nesting is refused before a parser builds a tree of it.
    const bool nestingOk = StoredFile::JsonNestingWithin(bytes, kMaxNesting);
    // With exceptions turned off, a syntax error comes back as a discarded value, which the test
    // below handles together with valid JSON that is not an object.
    json object = nestingOk ? json::parse(bytes, nullptr, false) : json();
    if (!nestingOk || object.is_discarded() || !object.is_object()) {
        const auto aside = StoredFile::SetAside(file_);
        Log::Warning("credentials: damaged file " + file_.string() +
                     (aside ? " set aside as " + aside->string() : std::string(" could not be set aside")) +
                     "; starting empty");
        return;
    }
    for (auto& [key, value] : object.items()) {
        // Entries that are not strings are skipped, and since Store writes only the map, the next
        // successful save drops them from the file.
        if (value.is_string()) values_.insert_or_assign(key, value.get<std::string>());
    }
}

}  // namespace mz
