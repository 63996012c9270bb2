/*
 * Finds a program on PATH and runs it as an X server in a child process. The constructor walks
 * through display numbers, starts a server on each free one and keeps the first that proves to own
 * its display. The destructor stops that server and waits for its end.
 */
#include "tests/support/VirtualDisplay.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace mz::test {

std::string FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        const std::filesystem::path p = std::filesystem::path(dir) / name;
        if (::access(p.c_str(), X_OK) == 0) return p.string();
    }
    return {};
}

namespace {

// The pid an X server wrote into its display's lock file, or 0.
pid_t LockOwner(const std::string& lock) {
    // A missing or unreadable file gives 0, which is no child's pid.
    std::ifstream in(lock);
    long pid = 0;
    in >> pid;
    return static_cast<pid_t>(pid);
}

}  // namespace

VirtualDisplay::VirtualDisplay(const std::string& program) {
    int first = 91, last = 139;
    if (const char* range = std::getenv("MZ_XVFB_DISPLAYS")) {
        int a = 0, b = 0;
        char dash = 0;
        std::stringstream in(range);
        // "21-29" reads as 21, a dash and 29. Text that does not parse, a start below 1 or an end
        // below the start leaves 91 to 139 in force.
        if (in >> a >> dash >> b && dash == '-' && a > 0 && b >= a) {
            first = a;
            last = b;
        }
    }
    for (int n = first; n <= last && pid_ <= 0; ++n) {
        // A lock file means the number is taken, or was left behind, so it is passed over without
        // starting anything.
        if (std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock")) continue;
        const std::string display = ":" + std::to_string(n);
        const pid_t pid = ::fork();
        // The child sends its output to /dev/null and becomes the server. If execl fails, _exit
        // ends it without running the test program's exit handlers.
        if (pid == 0) {
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            ::dup2(null, 2);
            ::execl(program.c_str(), program.c_str(), display.c_str(), "-screen", "0", "1024x1280x24", "-nolisten",
                    "tcp", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        if (pid < 0) break;
        const auto socket = "/tmp/.X11-unix/X" + std::to_string(n);
        const auto lock = "/tmp/.X" + std::to_string(n) + "-lock";
        // Up to 100 looks, 50 ms apart: about five seconds for each number.
        for (int i = 0; i < 100; ++i) {
            // Two tests may start a server on one free number at once: the one that took
            // the display wrote its own pid into the lock, the other gives up.
            if (std::filesystem::exists(socket) && LockOwner(lock) == pid) {
                pid_ = pid;
                display_ = display;
                break;
            }
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) break;  // it gave up: try another number
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (pid_ <= 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
    }
}

VirtualDisplay::~VirtualDisplay() {
    // The check matters beyond tidiness: pid_ stays -1 when no server started, and kill with -1
    // signals every process the user may signal.
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
}

}  // namespace mz::test
