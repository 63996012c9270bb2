#include "engine/StopRequest.h"

#include <signal.h>

#include <csignal>

namespace mz {
namespace {

volatile std::sig_atomic_t requested = 0;
volatile std::sig_atomic_t requestSignal = 0;

void OnStopSignal(int number) {
    if (requested != 0 && requestSignal != 0) {
        // Asked twice: whatever holds the game up, the player means it.
        ::signal(number, SIG_DFL);
        ::raise(number);
        return;
    }
    requestSignal = number;
    requested = 1;
}

}  // namespace

void StopRequest::InstallSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // Reads and writes go on through a signal; sleeps end early (they are never restarted).
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}

void StopRequest::Request() {
    requested = 1;
}

bool StopRequest::Requested() {
    return requested != 0;
}

int StopRequest::Signal() {
    return requestSignal;
}

void StopRequest::Clear() {
    requested = 0;
    requestSignal = 0;
}

}  // namespace mz
