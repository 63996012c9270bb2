/*
 * Runs a world without a window, each step given the same fixed frame time, and bounds measured
 * frame times to between 0 and kMaxFrameSeconds.
 */
#include "engine/sdl/FrameLoop.h"

#include "engine/StopRequest.h"
#include "engine/World.h"
#include "engine/sdl/FramePacer.h"

namespace mz {

float FrameLoop::ClampFrameSeconds(double seconds) {
    // Written so that NaN also ends up at 0.
    if (!(seconds > 0)) return 0.0f;
    if (seconds > kMaxFrameSeconds) return kMaxFrameSeconds;
    return static_cast<float>(seconds);
}

int FrameLoop::RunHeadless(World& world, std::optional<int> frames, FramePacer* pacer) {
    FramePacer defaultPacer(kFixedFrameSeconds);
    // A counted run without a pacer steps as fast as it can; only an open-ended one gets the
    // default pacing.
    if (!pacer && !frames) pacer = &defaultPacer;
    int ran = 0;
    while (!world.isQuitting() && !StopRequest::Requested() && (!frames || ran < *frames)) {
        world.Step(world.FrameTimeFor(kFixedFrameSeconds));
        ++ran;
        if (pacer) pacer->EndFrame();
    }
    world.Quit();
    return ran;
}

}  // namespace mz
