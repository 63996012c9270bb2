#pragma once
// Spaces frames in real time: after each frame, waits for the rest of the frame's slot
// of `frameSeconds`. A frame that runs over its slot is not made up by shorter ones
// later (no burst of frames after a stall): the schedule starts again from then. A stop
// request (a signal) ends the wait early.

namespace mz {

class FramePacer {
public:
    explicit FramePacer(double frameSeconds) : frameSeconds_(frameSeconds) {}
    virtual ~FramePacer() = default;
    FramePacer(const FramePacer&) = delete;
    FramePacer& operator=(const FramePacer&) = delete;

    // Call once a frame is done.
    void EndFrame();

protected:
    // Monotonic seconds.
    virtual double Now();
    // Returns at `seconds` on the Now() clock, or earlier when a signal comes.
    virtual void SleepUntil(double seconds);

private:
    double frameSeconds_;
    double deadline_ = -1;  // the end of the current frame's slot; none before the first frame
};

}  // namespace mz
