#pragma once
// Where the game keeps what it writes: preferences, credentials.
//
// The data directory follows the XDG base directories: $XDG_DATA_HOME/marlop-zennik
// when XDG_DATA_HOME is an absolute path, else ~/.local/share/marlop-zennik. The
// --data-dir option and the tests replace it with SetDataDir, which must happen
// before the stores are first used (they bind their files once).
// Main thread only.

#include <filesystem>
#include <optional>
#include <string>

namespace mz {

class Paths {
public:
    // The data directory, created (mode 0700) when missing. Creation failures are
    // logged; the path is returned anyway so the caller's own writes fail and log.
    static std::filesystem::path DataDir();
    // The same directory, not created (for start-up's CheckWritable).
    static std::filesystem::path DataDirPath();
    // Overrides the data directory; an empty path goes back to the XDG default.
    static void SetDataDir(std::filesystem::path dir);

    // The XDG default, from the environment of this moment; not created.
    static std::filesystem::path DefaultDataDir();
    // Creates dir and any missing parents with mode 0700. True when it exists as a
    // directory afterwards.
    static bool EnsureDirectory(const std::filesystem::path& dir);

    // Start-up's check that the game can keep what it writes: the data directory is
    // made when missing, then a file is created in it and removed again (permissions, a
    // read-only file system, a full inode table all show). The reason when it cannot
    // be written ("is a file, not a folder", "Permission denied"), none when it can.
    static std::optional<std::string> CheckWritable(const std::filesystem::path& dir);
};

}  // namespace mz
