#pragma once
// A dialog that drops from above the design canvas (or rises from below the screen)
// and goes back the same way. Verbs: "Show", "Hide", "IsShown". The content's squash
// runs only with the default eases and times.

#include <string>
#include <vector>

#include "animation/vEasing.h"
#include "gui/GUIWindow.h"

namespace mz {

class GUIWindowVertical : public ComponentOf<GUIWindowVertical, GUIWindow> {
public:
    bool moveFromTop = true;
    bool showShadow = true;
    float animationTime = 0;                              // s; when > 0 used for both directions
    vEasing::EaseType easeIn = vEasing::EaseType::none;   // none: easeOutBounceGUI
    vEasing::EaseType easeOut = vEasing::EaseType::none;  // none: easeInQuad
    std::vector<Ref<GameObject>> stretchObjects;          // scaled to the screen's width
    float ANIM_TIME_IN = 0.7f, ANIM_TIME_OUT = 0.7f;      // s
    Vector3 originalPositionShow{0.0f}, finalPosition{0.0f};

    bool IsShown() const override { return isShown; }
    void Show(bool animate) override;
    void Hide(bool animate) override;
    // The close button's target: hides at once, without an event.
    void WindowClose();
    void onHideDone();

    const MessageTable* GetMessageTable() const override;
    // Parameters: those of GUIWindow, "moveFromTop", "showShadow", "animationTime",
    // "easeIn", "easeOut" (ease ids), "stretchObjects" (list of paths).
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;

private:
    float timeIn() const { return animationTime > 0 ? animationTime : ANIM_TIME_IN; }
    float timeOut() const { return animationTime > 0 ? animationTime : ANIM_TIME_OUT; }
    bool defaultMotion() const { return animationTime <= 0 && easeIn == vEasing::EaseType::none; }
    void stopMotion();
    // The content's x scale back to 1: only the hide stretches it.
    void Unstretch();

    bool isShown = false;
    std::vector<std::string> stretchPaths_;
};

}  // namespace mz
