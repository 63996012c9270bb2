#pragma once
// The key-value preferences of one profile, kept in memory and written to one file
// by Save.
//
// Two kinds of entry, whole numbers and texts. Reading a key as the other kind gives
// the default; writing a key replaces it whatever kind it was. Keys and texts are
// UTF-8. Set and Delete change memory only: nothing reaches the disk until Save, or
// until SaveLater's save is flushed (the world does that once at the end of each frame,
// and at once on quit, pause and focus loss), so a burst of changes is written once. A
// save finds the file already holding the entries writes nothing.
//
// The file is a JSON object of the entries, saved atomically. A file that cannot be
// read as such is set aside under a timestamped name and the store starts empty; so is
// a file that is not a regular file, is larger than StoredFile::kMaxReadBytes or nests
// deeper than kMaxNesting. Set-aside files and copies are the owner's only (0600).
//
// Nothing stored is written over without a copy kept: an entry that is neither a text
// nor a 32-bit number cannot be kept, so the file as it was read is copied beside it
// (KeepDamaged) before anything else happens, and the warning names the entry. Callers
// that find a stored value they cannot read completely call KeepDamaged the same way.
// A temporary file left by a save that was killed half-way is removed when the store
// loads. Main thread only.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/StoredFile.h"

namespace mz {

class PreferenceStore {
public:
    // Levels of objects and arrays a preferences file may nest, as the game's JSON codec.
    static constexpr int kMaxNesting = 512;

    // Binds to file and loads it. step replaces the write of a save (tests).
    explicit PreferenceStore(std::filesystem::path file, StoredFile::WriteStep step = {});

    enum class EntryKind { None, Int, Text };

    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    EntryKind KindOf(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every entry to the file now, unless the file holds exactly these entries
    // already. False when the write failed; the previous file is then intact and the
    // entries stay in memory for the next try.
    bool Save();

    // Asks for a Save at the next flush.
    void SaveLater();
    bool SaveWanted() const { return saveWanted_; }
    // The save SaveLater asked for, if any. After a failed write the end-of-frame flush
    // waits for the next SaveLater (a broken disk is not retried every frame); an urgent
    // flush (quit, pause, focus loss) always tries. False when the write failed.
    bool FlushAtFrameEnd() { return Flush(false); }
    bool FlushNow() { return Flush(true); }

    const std::filesystem::path& File() const { return file_; }

    // The value stored under `key` did not read completely (`problem` says why, without
    // the value): keeps a copy of the file as it was loaded, <file>.damaged-<UTC time>,
    // once per load, and warns naming the key and the copy. Returns the copy's path;
    // none when there was no file to keep or the copy could not be written (then the
    // warning says so).
    std::optional<std::filesystem::path> KeepDamaged(std::string_view key, std::string_view problem);

private:
    using Value = std::variant<int, std::string>;

    void Load();
    std::optional<std::filesystem::path> KeepCopy();
    std::string Serialize() const;
    bool Flush(bool urgent);
    void Store(std::string_view key, Value value);

    std::filesystem::path file_;
    StoredFile::WriteStep step_;
    std::map<std::string, Value, std::less<>> entries_;
    // What the file holds, as Serialize writes it; none when unknown (no file, set aside).
    std::optional<std::string> onDisk_;
    // The entries are exactly onDisk_: no Set or Delete changed a value since.
    bool matchesDisk_ = false;
    bool saveWanted_ = false;
    bool retryHeld_ = false;  // the last flush failed; the frame-end flush waits for news
    // The file's bytes as loaded, for a copy of a damaged value; empty when none was read.
    std::string loaded_;
    std::optional<std::filesystem::path> copy_;  // the copy of loaded_ already kept
};

}  // namespace mz
