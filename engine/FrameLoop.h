#pragma once
// Frame timing shared by the windowed and the headless loop, and the headless loop
// itself: the same world, no window, no audio, a fixed frame time.

#include <functional>
#include <optional>

namespace mz {

class FramePacer;
class World;

class FrameLoop {
public:
    // A stall (a debugger, a slow disk, a dragged window) never advances the game by
    // more than this in one frame. Seconds.
    static constexpr float kMaxFrameSeconds = 1.0f / 3.0f;
    // The headless frame time, and the windowed frame right after a pause. Seconds.
    static constexpr float kFixedFrameSeconds = 1.0f / 60.0f;

    // A measured frame time made safe to step with: in [0, kMaxFrameSeconds].
    static float ClampFrameSeconds(double seconds);

    // Steps the world at kFixedFrameSeconds until `frames` frames have run, a stop is
    // requested (StopRequest: a signal) or the game quits the world, then quits the
    // world (its quit callbacks run). Returns the number of frames stepped.
    // With `frames` the frames run as fast as they can (tests, screenshots, benchmarks);
    // without, the run is open-ended and `pacer` (by default one of kFixedFrameSeconds)
    // spaces the frames in real time instead of spinning a core.
    static int RunHeadless(World& world, std::optional<int> frames, FramePacer* pacer = nullptr);

    // What both loops (this headless one and the desktop shell's) run once before each
    // frame: the platform layers that are polled rather than called back (the program
    // installs the HTTP transport's poll). Empty: nothing. Main thread only.
    static void SetPollHook(std::function<void()> hook);
    static void Poll();
};

}  // namespace mz
