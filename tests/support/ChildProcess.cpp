/*
 * Starts a program with its output on two pipes, gathers that output while the caller waits, and
 * ends with the exit status and the processor time. Start must succeed first; WaitFor, Signal and
 * Catches then work on the running child, and Finish collects it and resets the process id.
 * WaitFor and Finish both take output through Read, which fills the result and marks a finished
 * pipe with -1. The functions at the end prepare what a game process needs: its path, its data
 * folder and the permissions for an unprivileged run.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>

extern char** environ;

namespace mz::test {
namespace {

constexpr uid_t kNobody = 65534;

// Drops each inherited entry whose name appears in the changes, then appends the changes that
// contain '='. So "HOME=/x" replaces HOME, "HOME=" sets it to an empty value, and a bare "HOME"
// only removes it.
std::vector<std::string> Environment(const std::vector<std::string>& changes) {
    auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    std::vector<std::string> out;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        bool changed = false;
        for (const std::string& c : changes) changed = changed || nameOf(c) == nameOf(entry);
        if (!changed) out.push_back(entry);
    }
    for (const std::string& c : changes)
        if (c.find('=') != std::string::npos) out.push_back(c);
    return out;
}

using Clock = std::chrono::steady_clock;

// The steady clock keeps a limit unaffected by changes of the system time; the cast is needed to
// turn fractional seconds into the clock's whole ticks.
Clock::time_point After(double seconds) {
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

ChildProcess::~ChildProcess() {
    // Finish sets the id to -1 once the child is collected, so a number the system may have given
    // to another process is not signalled here.
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    for (int fd : fds_)
        if (fd >= 0) ::close(fd);
}

bool ChildProcess::Start(const std::vector<std::string>& argv, const ProcessOptions& options) {
    int outPipe[2], errPipe[2];
    // Close-on-exec keeps these descriptors out of the started program. The copies dup2 makes on 1
    // and 2 lack the flag and stay open.
    if (::pipe2(outPipe, O_CLOEXEC) != 0) return false;
    if (::pipe2(errPipe, O_CLOEXEC) != 0) {
        ::close(outPipe[0]);
        ::close(outPipe[1]);
        return false;
    }
    // Everything the child needs is made before fork: after it, only system calls.
    const std::vector<std::string> environment = Environment(options.env);
    // These hold bare pointers into argv and environment, so both must stay alive and unchanged
    // until the fork.
    std::vector<char*> args, envp;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    const bool dropPrivileges = options.unprivileged && ::geteuid() == 0;

    const pid_t pid = ::fork();
    if (pid == 0) {
        // A failure from here on cannot reach Start's return value, which is already true in the
        // parent: it shows as exit code 127, or 126 when dropping privileges failed.
        const int devNull = ::open("/dev/null", O_RDONLY);
        if (devNull < 0 || ::dup2(devNull, 0) < 0 || ::dup2(outPipe[1], 1) < 0 || ::dup2(errPipe[1], 2) < 0)
            ::_exit(127);
        // The user id goes last: once it is given up, the process may no longer change its groups.
        if (dropPrivileges && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(126);
        ::execve(args[0], args.data(), envp.data());
        ::_exit(127);
    }
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    // With the parent's write ends closed, a pipe reports its end as soon as the child side has
    // closed it; an open copy here would hold that back forever.
    if (pid < 0) {
        ::close(outPipe[0]);
        ::close(errPipe[0]);
        return false;
    }
    pid_ = pid;
    fds_[0] = outPipe[0];
    fds_[1] = errPipe[0];
    result_ = {};
    result_.started = true;
    return true;
}

void ChildProcess::Read(int timeoutMs) {
    pollfd fds[2] = {{fds_[0], POLLIN, 0}, {fds_[1], POLLIN, 0}};
    std::string* sinks[2] = {&result_.out, &result_.err};
    // With both pipes finished there is nothing to poll, and the sleep keeps WaitFor from
    // spinning.
    if (fds_[0] < 0 && fds_[1] < 0) {
        ::usleep(static_cast<useconds_t>(timeoutMs) * 1000);
        return;
    }
    if (::poll(fds, 2, timeoutMs) <= 0) return;
    for (int i = 0; i < 2; ++i) {
        // A hang-up also sets revents, without POLLIN; the read then returns 0 and the pipe is
        // closed below.
        if (fds[i].fd < 0 || fds[i].revents == 0) continue;
        char buffer[4096];
        const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
        if (n > 0) {
            sinks[i]->append(buffer, static_cast<size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            ::close(fds_[i]);
            fds_[i] = -1;  // poll skips it
        }
    }
}

bool ChildProcess::WaitFor(const std::function<bool()>& until, double seconds) {
    const auto deadline = After(seconds);
    while (Clock::now() < deadline) {
        if (until()) return true;
        if (pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG | WNOWAIT) == pid_) return until();
        Read(5);
    }
    // The last Read may have brought what the condition looks for, so it is checked once more
    // after the deadline.
    return until();
}

void ChildProcess::Signal(int number) {
    if (pid_ > 0) ::kill(pid_, number);
}

bool ChildProcess::Catches(int number) const {
    if (pid_ <= 0 || number < 1 || number > 64) return false;
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("SigCgt:", 0) != 0) continue;
        // Signal n is bit n - 1 of this hexadecimal mask: for 15 the mask is shifted by 14, so
        // 0x4000 gives true. The bound of 64 above keeps the shift within the mask's width.
        const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
        return (mask >> (number - 1)) & 1ull;
    }
    return false;
}

ProcessResult ChildProcess::Finish(double seconds) {
    // A second call returns the stored result, and a call without a successful Start returns one
    // with started false.
    if (pid_ <= 0) return result_;
    const auto deadline = After(seconds);
    // Output is drained before the exit is awaited, because a child blocked on a full pipe would
    // not get to exit.
    while (fds_[0] >= 0 || fds_[1] >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            result_.timedOut = true;
            ::kill(pid_, SIGKILL);
            break;
        }
        Read(static_cast<int>(left.count()));
    }
    // Taken by reference so that the -1 is stored and the destructor does not close the same
    // descriptor again.
    for (int& fd : fds_) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    // A child that closed its output may still run: the limit holds for its exit too.
    int status = 0;
    rusage usage{};
    for (;;) {
        // Waits without blocking until the limit, then blocks: SIGKILL cannot be caught, so the
        // exit follows.
        const pid_t done = ::wait4(pid_, &status, result_.timedOut ? 0 : WNOHANG, &usage);
        if (done == pid_ || (done < 0 && errno != EINTR)) break;
        if (done == 0 && Clock::now() >= deadline) {
            result_.timedOut = true;
            ::kill(pid_, SIGKILL);
        } else if (done == 0) {
            ::usleep(5000);
        }
    }
    pid_ = -1;
    if (WIFEXITED(status)) result_.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result_.signal = WTERMSIG(status);
    // Whole seconds and microseconds are summed apart: 1 s 250000 µs of user time and 0 s 500000
    // µs of system time give 1 + 0.75 = 1.75.
    result_.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    return result_;
}

ProcessResult RunProcess(const std::vector<std::string>& argv, const ProcessOptions& options, double timeLimitSeconds) {
    ChildProcess child;
    if (!child.Start(argv, options)) return {};
    return child.Finish(timeLimitSeconds);
}

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                         double timeLimitSeconds) {
    return RunProcess(argv, ProcessOptions{.env = env}, timeLimitSeconds);
}

void WriteOfflineDeployment(const std::string& dataDir) {
    namespace fs = std::filesystem;
    const fs::path dir(dataDir);
    std::error_code ec;
    // create_directories returns false for a folder that exists already, so that case is tested
    // first.
    if (!fs::is_directory(dir, ec) && !fs::create_directories(dir, ec)) return;
    const fs::path file = dir / "deployment.json";
    if (fs::exists(file, ec)) return;
    // Port 9 (discard) on loopback: connections are refused at once.
    std::ofstream(file) << R"({"APP_URL": "http://127.0.0.1:9/", "APP_URL_DEBUG": "http://127.0.0.1:9/"})";
}

std::string GameExecutable() {
#ifdef MZ_GAME_EXE
    return MZ_GAME_EXE;
#else
    return {};
#endif
}

bool CanRunUnprivileged() {
    if (::geteuid() != 0) return true;
    // The build tree must be reachable for the child to start the game at all.
    const std::string exe = GameExecutable();
    if (exe.empty()) return false;
    // The static makes the probe run once per test process; later calls reuse its answer.
    static const bool can = [&exe] {
        // A whole start: the executable, the assets and a data folder of its own.
        const std::filesystem::path data =
            std::filesystem::temp_directory_path() / ("mz-unprivileged-probe-" + std::to_string(::getpid()));
        std::filesystem::create_directories(data);
        // The folder was just made by root, so the probe could not write in it without this.
        OpenToUnprivileged(data);
        ChildProcess probe;
        const bool ran = probe.Start({exe, "--headless", "--frames", "1", "--data-dir", data.string()},
                                     ProcessOptions{.env = {}, .unprivileged = true}) &&
                         probe.Finish(60).ExitedWith(0);
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
        return ran;
    }();
    return can;
}

std::string FolderClosedToOthers() {
    const std::string exe = GameExecutable();
    if (::geteuid() != 0 || exe.empty()) return {};
    for (std::filesystem::path dir = std::filesystem::path(exe).parent_path(); !dir.empty(); dir = dir.parent_path()) {
        struct stat info {};
        if (::stat(dir.c_str(), &info) == 0 && (info.st_mode & S_IXOTH) == 0) return dir.string();
        // The parent of "/" is "/" itself, so an absolute path would loop here endlessly without
        // the break.
        if (dir == dir.root_path()) break;
    }
    return {};
}

void OpenToUnprivileged(const std::filesystem::path& dir) {
    struct stat info {};
    // Keeps the set-id and sticky bits and drops the file type bits: 01755 becomes 01777.
    if (::stat(dir.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) ::chmod(dir.c_str(), (info.st_mode & 07777) | 0777);
}

}  // namespace mz::test
