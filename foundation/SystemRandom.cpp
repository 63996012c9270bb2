#include "foundation/SystemRandom.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace mz {
namespace {

SystemRandom::Source& testSource() {
    static SystemRandom::Source source;
    return source;
}

bool FromGetrandom(std::span<std::uint8_t> bytes) {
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
}

bool FromDevice(std::span<std::uint8_t> bytes) {
    const int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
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
