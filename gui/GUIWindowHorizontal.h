#pragma once
// A dialog that slides in from the left with a squash and stretch of its content and
// leaves to the right. Verbs: "Show" (also stores the event's callback as the hide
// callback), "Hide", "IsShown", "SetCallback". The shown flag changes at the start of a
// motion, never at its end.

#include "foundation/WindowEvent.h"
#include "gui/GUIWindow.h"

namespace mz {

class GUIWindowHorizontal : public ComponentOf<GUIWindowHorizontal, GUIWindow> {
public:
    bool showShadow = true;
    float animationTime = 0;                          // s; when > 0 used for both directions
    float ANIM_TIME_IN = 0.7f, ANIM_TIME_OUT = 0.7f;  // s

    Vector3 originalPositionShow{0.0f}, finalPosition{0.0f}, hidePosition{0.0f};
    WindowEvent::Callback callback;  // the hide callback

    bool IsShown() const override { return isShown; }
    void Show(bool animate) override;
    void Hide(bool animate) override;
    // The close button's target: a "Hide" to this window through the bus, so that its
    // content script sees the hide too.
    void WindowClose();

    // Tween completions.
    void onShowDone();
    void onHideDone();

    const MessageTable* GetMessageTable() const override;
    const WindowVerbs* GetWindowVerbs() const override;
    // Parameters: those of GUIWindow, "showShadow", "animationTime".
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;

private:
    void showAndKeepCallback(const WindowEvent& e);
    void keepCallback(const WindowEvent& e);
    float timeIn() const { return animationTime > 0 ? animationTime : ANIM_TIME_IN; }
    float timeOut() const { return animationTime > 0 ? animationTime : ANIM_TIME_OUT; }
    void stopMotion();

    bool isShown = false;
};

}  // namespace mz
