#pragma once
// Runs a program as a child process with a time limit, for tests of the game as a
// process (exit codes, what it prints, what it leaves in its data directory). A child
// still running at the limit is killed and the result says so: a hang fails by time-out.

#include <string>
#include <vector>

namespace mz::test {

struct ProcessResult {
    bool started = false;
    bool timedOut = false;  // killed at the time limit
    int exitCode = -1;      // when it exited on its own
    int signal = 0;         // when a signal ended it
    std::string out, err;   // what it wrote to stdout and stderr

    bool ExitedWith(int code) const { return started && !timedOut && signal == 0 && exitCode == code; }
};

// argv[0] is the program's path. `env` entries NAME=value replace or add variables of
// the inherited environment; a bare NAME removes one.
ProcessResult RunProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                         double timeLimitSeconds);

// The game's executable in the build tree.
std::string GameExecutable();

// A game started by a test must never look for the real game server: this writes a
// deployment override into `dataDir` (made when missing) naming a loopback port where
// nothing listens, unless the directory has an override already.
void WriteOfflineDeployment(const std::string& dataDir);

}  // namespace mz::test
