#include "engine/FrameLoop.h"

#include <functional>
#include <utility>

#include "engine/FramePacer.h"
#include "engine/StopRequest.h"
#include "engine/World.h"

namespace mz {
namespace {

std::function<void()>& pollHook() {
    static std::function<void()> hook;
    return hook;
}

}  // namespace

float FrameLoop::ClampFrameSeconds(double seconds) {
    // Written so that NaN also ends up at 0.
    if (!(seconds > 0)) return 0.0f;
    if (seconds > kMaxFrameSeconds) return kMaxFrameSeconds;
    return static_cast<float>(seconds);
}

int FrameLoop::RunHeadless(World& world, std::optional<int> frames, FramePacer* pacer) {
    FramePacer defaultPacer(kFixedFrameSeconds);
    if (!pacer && !frames) pacer = &defaultPacer;
    int ran = 0;
    while (!world.isQuitting() && !StopRequest::Requested() && (!frames || ran < *frames)) {
        // Polled platform layers (HTTP) first: what arrived since the last frame is seen
        // by this frame's update phase.
        Poll();
        // The loop quits the world after its last frame.
        world.Step(world.FrameTimeFor(kFixedFrameSeconds), frames && ran + 1 == *frames);
        ++ran;
        if (pacer) pacer->EndFrame();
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

}  // namespace mz
