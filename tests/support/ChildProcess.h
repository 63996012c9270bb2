#pragma once
// Runs a program as a child process with a time limit, for tests of the game as a
// process (exit codes, what it prints, what it leaves in its data directory, how it
// takes a signal). A child still running at the limit is killed and the result says so:
// a hang fails by time-out.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace mz::test {

struct ProcessResult {
    bool started = false;
    bool timedOut = false;  // killed at the time limit
    int exitCode = -1;      // when it exited on its own
    int signal = 0;         // when a signal ended it
    std::string out, err;   // what it wrote to stdout and stderr
    double cpuSeconds = 0;  // user and system time the child used

    bool ExitedWith(int code) const { return started && !timedOut && signal == 0 && exitCode == code; }
};

struct ProcessOptions {
    // NAME=value entries replace or add variables of the inherited environment; a bare
    // NAME removes one.
    std::vector<std::string> env;
    // Run as the unprivileged "nobody" (uid and gid 65534) when the tests run as root,
    // so that permission bits hold for the child as they would for a player.
    bool unprivileged = false;
};

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();  // kills a child still running
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // argv[0] is the program's path. False when it could not be started.
    bool Start(const std::vector<std::string>& argv, const ProcessOptions& options = {});
    // Collects output until `until` holds (checked every few milliseconds) or the
    // child ends or `seconds` pass; true when `until` held.
    bool WaitFor(const std::function<bool()>& until, double seconds);
    void Signal(int number);
    // Whether the running child has installed a handler for signal `number` (read from
    // /proc): from then on a signal reaches the game's own handling, however slowly the
    // child started (sanitizer builds take a while before main).
    bool Catches(int number) const;
    // Collects the rest of the output and the exit, killing the child at the limit.
    ProcessResult Finish(double seconds);

    const std::string& err() const { return result_.err; }

private:
    void Read(int timeoutMs);

    pid_t pid_ = -1;
    int fds_[2] = {-1, -1};  // the child's stdout and stderr
    ProcessResult result_;
};

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                         double timeLimitSeconds);
ProcessResult RunProcess(const std::vector<std::string>& argv, const ProcessOptions& options, double timeLimitSeconds);

// The game's executable in the build tree.
std::string GameExecutable();
// Whether `unprivileged` children really run without privileges here (the tests run as
// root, or as a user without them already).
bool CanRunUnprivileged();
// When the tests run as root from a build inside a folder other users cannot enter (a
// private temporary clone, say), names that folder: no unprivileged child can start the
// game from there. Empty when the executable is reachable.
std::string FolderClosedToOthers();
// Opens a folder of the test's own to everyone (0777), for an unprivileged child to
// write in.
void OpenToUnprivileged(const std::filesystem::path& dir);

// A game started by a test must never look for the real game server: this writes a
// deployment override into `dataDir` (made when missing) naming a loopback port where
// nothing listens, unless the directory has an override already.
void WriteOfflineDeployment(const std::string& dataDir);

}  // namespace mz::test
