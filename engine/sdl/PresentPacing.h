#pragma once
// Whether the window's frames need spacing out. With vsync, presenting a frame waits for
// the display's refresh; some drivers (a virtual X display, software GL) report vsync
// but return at once, and the loop would then run frames as fast as it can. Frames that
// follow each other faster than the refresh, kQuickFrames in a row, show that presenting
// does not block: from then on every frame is paced to the refresh, as the headless run
// is. A driver without vsync is paced from the first frame.

#include <memory>

#include "engine/FramePacer.h"

namespace mz {

class PresentPacing {
public:
    static constexpr int kQuickFrames = 30;

    // `refreshSeconds`: the display's refresh period; `pacer` spaces the frames (a real
    // one on the monotonic clock when null).
    PresentPacing(bool vsyncReported, double refreshSeconds, std::unique_ptr<FramePacer> pacer = nullptr);

    // Once a frame is presented, with the seconds since the previous frame was (0 for
    // the first). Waits for the rest of the frame's slot when pacing.
    void EndFrame(double sincePreviousSeconds);
    bool pacing() const { return pacing_; }
    double refreshSeconds() const { return refreshSeconds_; }

private:
    double refreshSeconds_;
    std::unique_ptr<FramePacer> pacer_;
    bool pacing_;
    int quick_ = 0;  // frames in a row that came faster than the refresh
};

}  // namespace mz
