#pragma once
// The side panel's contract with the motion left to a subclass: "Show", "Hide",
// "IsShown" reach onShow and onHide, and every event it receives, whatever its name,
// reaches onHandleEvent after the verb handling. Non-animated calls always reach the
// hook.

#include "foundation/WindowListener.h"
#include "screen/ScreenPosition.h"

namespace mz {

class SidePanelCustomScript : public WindowListener {
public:
    ScreenPosition position = ScreenPosition::Zero;

    bool IsShown() const { return isShown; }
    void Show(bool animate);
    void Hide(bool animate);

    const WindowVerbs* GetWindowVerbs() const override;
    // Parameters: "position" (anchor).
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    bool HearsEveryWindowEvent() const final { return true; }
    void OnEveryWindowEvent(const WindowEvent& e) final { onHandleEvent(e); }

    virtual void onHandleEvent(const WindowEvent& /*e*/) {}
    virtual void onShow(bool /*animate*/) {}
    virtual void onHide(bool /*animate*/) {}

    bool isShown = false;
};

}  // namespace mz
