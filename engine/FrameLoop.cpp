#include "engine/FrameLoop.h"

#include <csignal>
#include <functional>
#include <utility>

#include "engine/World.h"

namespace mz {
namespace {

volatile std::sig_atomic_t stopRequested = 0;

std::function<void()>& pollHook() {
    static std::function<void()> hook;
    return hook;
}

void OnStopSignal(int) {
    stopRequested = 1;
}

}  // namespace

float FrameLoop::ClampFrameSeconds(double seconds) {
    // Written so that NaN also ends up at 0.
    if (!(seconds > 0)) return 0.0f;
    if (seconds > kMaxFrameSeconds) return kMaxFrameSeconds;
    return static_cast<float>(seconds);
}

int FrameLoop::RunHeadless(World& world, std::optional<int> frames) {
    int ran = 0;
    while (!world.isQuitting() && !StopRequested() && (!frames || ran < *frames)) {
        // Polled platform layers (HTTP) first: what arrived since the last frame is seen
        // by this frame's update phase.
        Poll();
        world.Step(world.FrameTimeFor(kFixedFrameSeconds));
        ++ran;
    }
    world.Quit();
    return ran;
}

void FrameLoop::SetPollHook(std::function<void()> hook) {
    pollHook() = std::move(hook);
}

void FrameLoop::Poll() {
    if (const std::function<void()>& hook = pollHook()) hook();
}

void FrameLoop::RequestStop() {
    stopRequested = 1;
}
bool FrameLoop::StopRequested() {
    return stopRequested != 0;
}
void FrameLoop::ClearStop() {
    stopRequested = 0;
}

void FrameLoop::InstallStopSignals() {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

}  // namespace mz
