#include "engine/StoredFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <system_error>
#include <utility>

#include "engine/Log.h"

namespace fs = std::filesystem;

namespace mz {
namespace {

std::string ErrnoText() {
    return std::strerror(errno);
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // Closing reports the deferred write errors of some file systems, so it is checked.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

void SyncDirectory(const fs::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // The rename is only durable once the directory entry is; a failure here cannot
    // lose the old copy, so it is not an error of the save.
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

fs::path StoredFile::TemporaryPath(const fs::path& file) {
    fs::path tmp = file;
    tmp += ".tmp";
    return tmp;
}

StoredFile::ReadStatus StoredFile::Read(const fs::path& file, std::string& bytes, std::size_t maxBytes) {
    bytes.clear();
    auto refuse = [&](const std::string& why) {
        Log::Warning("storage: refused " + file.string() + ": " + why);
        bytes.clear();
        return ReadStatus::Refused;
    };
    auto tooLarge = [&] {
        return refuse("larger than the " + std::to_string(maxBytes) + " bytes a stored file may have");
    };
    // Looked at before it is opened: opening a named pipe would wait for a writer, and
    // opening a device may do something. O_NONBLOCK covers a swap in between.
    struct stat info {};
    if (::stat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return refuse("not a regular file");
    const int raw = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (raw < 0) {
        if (errno == ENOENT) return ReadStatus::Missing;
        Log::Error("storage: cannot open " + file.string() + ": " + ErrnoText());
        return ReadStatus::Failed;
    }
    Descriptor fd(raw);
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return refuse("not a regular file");
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return tooLarge();
    bytes.reserve(static_cast<size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            Log::Error("storage: cannot read " + file.string() + ": " + ErrnoText());
            bytes.clear();
            return ReadStatus::Failed;
        }
        // The file may grow while it is read.
        if (bytes.size() + static_cast<size_t>(n) > maxBytes) return tooLarge();
        bytes.append(buffer, static_cast<size_t>(n));
    }
    return ReadStatus::Ok;
}

bool StoredFile::JsonNestingWithin(std::string_view json, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Stray closers do not buy room for more openers.
            --depth;
        }
    }
    return true;
}

namespace {

StoredFile::SavedHook& savedHook() {
    static StoredFile::SavedHook hook;
    return hook;
}

}  // namespace

bool StoredFile::WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool StoredFile::Save(const fs::path& file, std::string_view bytes, mode_t mode, const WriteStep& step) {
    const fs::path tmp = TemporaryPath(file);
    auto fail = [&](const char* what) {
        Log::Error("storage: saving " + file.string() + " failed (" + what + "): " + ErrnoText());
        ::unlink(tmp.c_str());
        return false;
    };

    // O_NOFOLLOW: a planted symlink at the temporary name must not redirect the write.
    Descriptor fd(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, mode));
    if (fd.Get() < 0) {
        Log::Error("storage: cannot create " + tmp.string() + ": " + ErrnoText());
        return false;
    }
    // A leftover temporary file keeps its old mode through O_CREAT; narrow it before any byte lands.
    if (::fchmod(fd.Get(), mode) != 0) return fail("chmod");
    errno = 0;
    const bool written = step ? step(fd.Get(), bytes) : WriteAll(fd.Get(), bytes);
    if (!written) {
        if (errno == 0) errno = EIO;
        return fail("write");
    }
    if (::fsync(fd.Get()) != 0) return fail("fsync");
    if (!fd.Close()) return fail("close");
    if (::rename(tmp.c_str(), file.c_str()) != 0) return fail("rename");
    SyncDirectory(file.parent_path());
    if (const SavedHook& saved = savedHook()) saved(file);
    return true;
}

void StoredFile::SetSavedHook(SavedHook hook) {
    savedHook() = std::move(hook);
}

namespace {

// <file>.damaged-<UTC timestamp>, with -2, -3, ... when that name is taken.
fs::path AsideName(const fs::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    fs::path base = file;
    base += std::string(".damaged-") + stamp;
    fs::path target = base;
    std::error_code ec;
    // Two damaged copies within one second must not overwrite each other.
    for (int n = 2; fs::exists(target, ec) || fs::is_symlink(target, ec); ++n) {
        target = base;
        target += "-" + std::to_string(n);
    }
    return target;
}

constexpr mode_t kOwnerOnly = 0600;

// Narrows a regular file to the owner. Opened without following links and without
// blocking: what was set aside may be a link to someone else's file, a pipe or a device,
// none of which is ours to change.
void NarrowToOwner(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 07777) != kOwnerOnly)
        ::fchmod(fd, kOwnerOnly);
    ::close(fd);
}

}  // namespace

std::optional<fs::path> StoredFile::SetAside(const fs::path& file) {
    const fs::path target = AsideName(file);
    if (::rename(file.c_str(), target.c_str()) != 0) {
        Log::Error("storage: cannot set aside " + file.string() + ": " + ErrnoText());
        return std::nullopt;
    }
    NarrowToOwner(target);
    return target;
}

std::optional<fs::path> StoredFile::KeepCopy(const fs::path& file, std::string_view bytes) {
    const fs::path target = AsideName(file);
    // O_EXCL: a name taken meanwhile (or a planted link) is never written through.
    Descriptor fd(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, kOwnerOnly));
    if (fd.Get() < 0) {
        Log::Error("storage: cannot create " + target.string() + ": " + ErrnoText());
        return std::nullopt;
    }
    if (!WriteAll(fd.Get(), bytes) || ::fsync(fd.Get()) != 0 || !fd.Close()) {
        Log::Error("storage: cannot write " + target.string() + ": " + ErrnoText());
        ::unlink(target.c_str());
        return std::nullopt;
    }
    SyncDirectory(file.parent_path());
    return target;
}

void StoredFile::RemoveStaleTemporary(const fs::path& file) {
    const fs::path tmp = TemporaryPath(file);
    struct stat info {};
    if (::lstat(tmp.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return;
    if (::unlink(tmp.c_str()) == 0) {
        Log::Debug("storage: removed " + tmp.string() + ", left by a save that did not finish");
    } else {
        Log::Warning("storage: cannot remove " + tmp.string() + ": " + ErrnoText());
    }
}

}  // namespace mz
