#include "engine/sdl/PresentPacing.h"

namespace mz {

PresentPacing::PresentPacing(bool vsyncReported, double refreshSeconds, std::unique_ptr<FramePacer> pacer)
    : refreshSeconds_(refreshSeconds > 0 ? refreshSeconds : 1.0 / 60.0),
      pacer_(pacer ? std::move(pacer) : std::make_unique<FramePacer>(refreshSeconds_)),
      pacing_(!vsyncReported) {}

void PresentPacing::EndFrame(double sincePreviousSeconds) {
    if (!pacing_ && sincePreviousSeconds > 0) {
        // A blocking present spaces frames by a whole refresh; jitter stays well above 80%.
        quick_ = sincePreviousSeconds < 0.8 * refreshSeconds_ ? quick_ + 1 : 0;
        if (quick_ >= kQuickFrames) pacing_ = true;
    }
    if (pacing_) pacer_->EndFrame();
}

}  // namespace mz
