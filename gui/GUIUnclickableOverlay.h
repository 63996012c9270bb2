#pragma once
// A full-screen blocker of taps: "Show" puts it back where the scene placed it, "Hide"
// moves it far off screen. No shown flag, no part in the open-window bookkeeping.

#include "foundation/WindowListener.h"

namespace mz {

class GUIUnclickableOverlay : public ComponentOf<GUIUnclickableOverlay, WindowListener> {
public:
    Vector3 initPos{0.0f}, hidePos{0.0f};

    const WindowVerbs* GetWindowVerbs() const override;

protected:
    void Awake() override;

private:
    void answerShow();
    void answerHide();
};

}  // namespace mz
