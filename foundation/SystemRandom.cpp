/*
 * Fills a buffer with random bytes from the first source that can deliver all of them. A source
 * set by a test decides alone: when it returns false, the system's sources are not tried.
 * Otherwise the system call comes first, and the device file is opened only if that fails. The
 * second reader starts again at the first byte, so it overwrites whatever the first one left.
 */
#include "foundation/SystemRandom.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace mz {
namespace {

SystemRandom::Source& testSource() {
    static SystemRandom::Source source;
    return source;
}

bool FromGetrandom(std::span<std::uint8_t> bytes) {
#ifdef __EMSCRIPTEN__
    // The browser's crypto.getRandomValues, at most 256 bytes a call.
    for (std::size_t done = 0; done < bytes.size(); done += 256) {
        const std::size_t chunk = std::min<std::size_t>(256, bytes.size() - done);
        if (::getentropy(bytes.data() + done, chunk) != 0) return false;
    }
    return true;
#else
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::getrandom(bytes.data() + done, bytes.size() - done, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;  // ENOSYS on kernels before 3.17, or a seccomp filter
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
#endif
}

bool FromDevice(std::span<std::uint8_t> bytes) {
    const int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // Zero means end of file: leaving here keeps the loop from spinning, and the size check
        // after the close turns the short read into false.
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return done == bytes.size();
}

}  // namespace

bool SystemRandom::Fill(std::span<std::uint8_t> bytes) {
    if (const Source& source = testSource()) return source(bytes);
    return FromGetrandom(bytes) || FromDevice(bytes);
}

void SystemRandom::SetSourceForTesting(Source source) {
    testSource() = std::move(source);
}

}  // namespace mz
