#pragma once
// A full-screen blocker of taps: "Show" puts it back where the scene placed it, "Hide"
// moves it far off screen. No shown flag, no part in the open-window bookkeeping.

#include "foundation/SafeEventListener.h"

namespace mz {

class GUIUnclickableOverlay : public ComponentOf<GUIUnclickableOverlay, SafeEventListener> {
public:
    Vector3 initPos{0.0f}, hidePos{0.0f};

protected:
    void Awake() override;
    void HandleEvent(const IEvent& e) override;
};

}  // namespace mz
