#include "engine/Resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <system_error>

#include "engine/Log.h"

namespace fs = std::filesystem;

namespace mz {
namespace {

// Loaders may run off the main thread, so the root is guarded.
std::mutex& RootMutex() {
    static std::mutex mutex;
    return mutex;
}
fs::path& OverrideRoot() {
    static fs::path root;
    return root;
}

bool IsDirectory(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

fs::path DiscoverFromExecutable() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) {
        Log::Warning("resources: cannot locate the executable: " + ec.message());
        return {};
    }
    const fs::path prefix = exe.parent_path().parent_path();
    for (const fs::path& candidate : {prefix / "assets", prefix / "share" / "marlop-zennik" / "assets"}) {
        if (IsDirectory(candidate)) return candidate;
    }
    Log::Warning("resources: no assets folder next to " + exe.string());
    return {};
}

// Relative, no "..", no empty name, no NUL: the name stays below the root. Read as the
// system's paths are (parts between '/'), without making a path of it: every asset read
// asks.
bool IsSafeRelative(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos || name.front() == '/') return false;
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

// The root's text (the override, else MZ_ASSETS, else the folder found beside the
// executable); empty when none was found. Kept as text: naming a file below it needs no
// path's parts.
std::string RootText() {
    {
        std::lock_guard lock(RootMutex());
        if (!OverrideRoot().empty()) return OverrideRoot().native();
    }
    if (const char* env = std::getenv("MZ_ASSETS"); env != nullptr && *env != '\0') return env;
    static const fs::path discovered = DiscoverFromExecutable();
    return discovered.native();
}

// root / name as the path's operator/ writes it: a '/' between unless the root ends in one.
std::string Below(std::string root, std::string_view name) {
    if (root.back() != '/') root += '/';
    root += name;
    return root;
}

// The full name of an asset that may be there; none for a refused name or without a root.
std::optional<std::string> FullName(std::string_view relativePath) {
    if (!IsSafeRelative(relativePath)) {
        Log::Warning("resources: refused asset name \"" + std::string(relativePath) + "\"");
        return std::nullopt;
    }
    std::string root = RootText();
    if (root.empty()) return std::nullopt;
    return Below(std::move(root), relativePath);
}

}  // namespace

fs::path Resources::AssetRoot() {
    return fs::path(RootText());
}

void Resources::SetAssetRoot(fs::path root) {
    std::lock_guard lock(RootMutex());
    OverrideRoot() = std::move(root);
}

std::optional<fs::path> Resources::Resolve(std::string_view relativePath) {
    std::optional<std::string> full = FullName(relativePath);
    if (!full) return std::nullopt;
    std::error_code ec;
    fs::path path(std::move(*full));
    if (!fs::exists(path, ec)) return std::nullopt;
    return path;
}

std::optional<std::string> Resources::ReadFile(std::string_view relativePath) {
    // Opened without a look first: a missing file fails the open as it would the look.
    const std::optional<std::string> path = FullName(relativePath);
    if (!path) return std::nullopt;
    // Read with the system's calls: a stream's set-up and its size and kind queries cost
    // more than reading the small files start-up reads by the hundred. Non-blocking, so
    // that a pipe in the folder is passed over instead of waited on.
    const int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // A file there that cannot be opened is worth a line; what went away or is no file is not.
        std::error_code ec;
        if (fs::is_regular_file(*path, ec)) Log::Warning("resources: cannot open " + *path);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    // One read of the size the file has, then whatever it grew by meanwhile.
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t filled = 0;
    bool failed = false, ended = false;
    // The bytes one read gave; it sets `ended` at the end of the file, `failed` on an error.
    auto readSome = [&](char* into, std::size_t room) {
        for (;;) {
            const ssize_t got = ::read(fd, into, room);
            if (got >= 0) {
                ended = got == 0;
                return static_cast<std::size_t>(got);
            }
            if (errno != EINTR) {
                failed = true;
                return std::size_t{0};
            }
        }
    };
    while (filled < bytes.size() && !failed && !ended) filled += readSome(bytes.data() + filled, bytes.size() - filled);
    bytes.resize(filled);
    char chunk[4096];
    while (!failed && !ended) bytes.append(chunk, readSome(chunk, sizeof chunk));
    ::close(fd);
    if (failed) {
        Log::Warning("resources: read failed for " + *path);
        return std::nullopt;
    }
    return bytes;
}

std::string Resources::LoadText(std::string_view name) {
    // A text name is one file name, never a path.
    if (name.empty() || name.find('/') != std::string_view::npos || name == "." || name == "..") {
        Log::Warning("resources: refused text asset name \"" + std::string(name) + "\"");
        return {};
    }
    const std::string base = "text/" + std::string(name);
    for (const char* extension : {".json", ".txt"}) {
        if (std::optional<std::string> text = ReadFile(base + extension)) return std::move(*text);
    }
    Log::Debug("resources: no text asset \"" + std::string(name) + "\"");
    return {};
}

}  // namespace mz
