#include "engine/Paths.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "engine/Log.h"

namespace fs = std::filesystem;

namespace mz {
namespace {

constexpr const char* kAppDirName = "marlop-zennik";

fs::path& OverrideDir() {
    static fs::path dir;
    return dir;
}

fs::path HomeDir() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return fs::path(home);
    // No usable HOME (a service account, a stripped environment): ask the user database.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* result = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result != nullptr &&
        result->pw_dir != nullptr && result->pw_dir[0] == '/') {
        return fs::path(result->pw_dir);
    }
    return {};
}

}  // namespace

fs::path Paths::DefaultDataDir() {
    // XDG: a relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return fs::path(xdg) / kAppDirName;
    }
    const fs::path home = HomeDir();
    if (home.empty()) {
        Log::Warning("paths: no home directory; using the working directory for data");
        return fs::current_path() / kAppDirName;
    }
    return home / ".local" / "share" / kAppDirName;
}

bool Paths::EnsureDirectory(const fs::path& dir) {
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return true;
    // Create component by component so every directory we make gets 0700, not the umask's mode.
    fs::path partial;
    for (const fs::path& part : dir) {
        partial /= part;
        if (fs::is_directory(partial, ec)) continue;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            Log::Error("paths: cannot create " + partial.string() + ": " + std::strerror(errno));
            return false;
        }
    }
    return fs::is_directory(dir, ec);
}

std::optional<std::string> Paths::CheckWritable(const fs::path& dir) {
    std::error_code ec;
    const fs::file_status status = fs::status(dir, ec);
    if (fs::exists(status) && !fs::is_directory(status)) return "is a file, not a folder";
    if (!fs::exists(status)) {
        // Made part by part so that every folder we make is 0700; the first that fails says why.
        fs::path partial;
        for (const fs::path& part : dir) {
            partial /= part;
            if (fs::is_directory(partial, ec)) continue;
            if (fs::exists(partial, ec)) return partial.string() + " is a file, not a folder";
            if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST)
                return "cannot be made: " + partial.string() + ": " + std::strerror(errno);
        }
    }
    // An unnamed file first: nothing is left behind even if the process dies right here.
    int fd = ::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // The file system has no unnamed files: a named one, removed at once.
        const fs::path probe = dir / (".write-check-" + std::to_string(::getpid()));
        fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0) ::unlink(probe.c_str());
    }
    if (fd < 0) return std::strerror(errno);
    ::close(fd);
    return std::nullopt;
}

fs::path Paths::DataDirPath() {
    return OverrideDir().empty() ? DefaultDataDir() : OverrideDir();
}

fs::path Paths::DataDir() {
    const fs::path dir = DataDirPath();
    EnsureDirectory(dir);
    return dir;
}

void Paths::SetDataDir(fs::path dir) {
    if (!dir.empty()) {
        std::error_code ec;
        fs::path absolute = fs::absolute(dir, ec);
        if (!ec) dir = std::move(absolute);
    }
    OverrideDir() = std::move(dir);
}

}  // namespace mz
