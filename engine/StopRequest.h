#pragma once
// A request from outside the game to end it: SIGINT (Ctrl-C) or SIGTERM (a session
// ending, a service manager). The handler only sets a flag; the frame loops read it
// between frames and scene loads between objects, so the game ends the way closing the
// window ends it: quit callbacks run and the preferences are written, whether the
// request comes in a frame, in a long load or before the first frame. A second signal
// while the first is still being honoured ends the process at once.

namespace mz {

class StopRequest {
public:
    StopRequest() = delete;

    // SIGINT and SIGTERM request a stop from now on. Installed before SDL starts, so
    // SDL keeps these handlers instead of its own.
    static void InstallSignalHandlers();

    // Safe in a signal handler and on any thread.
    static void Request();
    static bool Requested();
    // The signal that asked for the stop; 0 for none, or for a Request() from code.
    static int Signal();
    static void Clear();
};

}  // namespace mz
