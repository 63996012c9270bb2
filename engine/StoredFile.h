#pragma once
// Small files the game owns in its data directory: read whole, saved atomically,
// set aside when damaged.
//
// Save writes <file>.tmp in the same directory, flushes it to disk, then renames it
// over <file>, so a crash or a full disk during a save leaves the previous copy
// whole. The temporary file has its final mode from the moment it exists.

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mz {

class StoredFile {
public:
    // Writes all bytes to an open descriptor; false on failure. Tests replace it to
    // fail, or to stop halfway, in the middle of a save.
    using WriteStep = std::function<bool(int fd, std::string_view bytes)>;

    // Refused: not a regular file (a named pipe would block the reader for good, a
    // device could never end), or larger than the limit; logged with the reason.
    enum class ReadStatus { Ok, Missing, Failed, Refused };

    // The largest file Read accepts by default, in bytes.
    static constexpr std::size_t kMaxReadBytes = std::size_t{16} << 20;

    static ReadStatus Read(const std::filesystem::path& file, std::string& bytes, std::size_t maxBytes = kMaxReadBytes);
    // True when `json` nests objects and arrays at most `maxDepth` deep (strings are
    // skipped, escapes included), checked before a parser builds a tree of it.
    static bool JsonNestingWithin(std::string_view json, int maxDepth);
    // True once the new contents are in place under the file's name. On false the
    // previous file is untouched and the temporary file removed.
    static bool Save(const std::filesystem::path& file, std::string_view bytes, mode_t mode,
                     const WriteStep& step = {});
    // Told of every file saved, once it is in place: the browser build flushes its
    // stored folder to the browser's database after the frame. Empty: nothing is told.
    using SavedHook = std::function<void(const std::filesystem::path& file)>;
    static void SetSavedHook(SavedHook hook);
    // The default write step: write(2) until done, retrying short writes and EINTR.
    static bool WriteAll(int fd, std::string_view bytes);
    // Renames a damaged file to <file>.damaged-<UTC timestamp>[-n] so it is kept for
    // inspection but no longer read; a regular file is narrowed to the owner (0600), as
    // it may hold what the game keeps private. Returns the new name, nullopt when it failed.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);
    // Writes `bytes` (the file's contents as they were read) to a new file of that name
    // pattern, 0600, leaving the file itself alone. Returns its name, nullopt when it failed.
    static std::optional<std::filesystem::path> KeepCopy(const std::filesystem::path& file, std::string_view bytes);
    // The temporary name Save writes first.
    static std::filesystem::path TemporaryPath(const std::filesystem::path& file);
    // Removes the temporary file a save killed half-way left behind (the file itself is
    // whole: the rename never happened). Only at start-up, before this file is saved.
    static void RemoveStaleTemporary(const std::filesystem::path& file);
};

}  // namespace mz
