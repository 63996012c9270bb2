#pragma once
// A bar at a screen edge that slides out past its anchor and back ("Show", "Hide",
// "IsShown"). It starts shown.

#include "foundation/WindowListener.h"
#include "screen/ScreenPosition.h"

namespace mz {

class SidePanelScript : public ComponentOf<SidePanelScript, WindowListener> {
public:
    ScreenPosition position = ScreenPosition::TopHalf;
    float height = 0;                                 // design units: how far it slides
    float ANIM_TIME_IN = 0.5f, ANIM_TIME_OUT = 0.5f;  // s
    Vector3 originalPositionShow{0.0f};               // hidden
    Vector3 finalPosition{0.0f};                      // shown

    bool IsShown() const { return isShown; }
    void Show(bool animate);
    void Hide(bool animate);

    // Parameters: "position" (anchor), "height".
    void Load(const ComponentParams& params) override;

    const WindowVerbs* GetWindowVerbs() const override;

protected:
    void Awake() override;

private:
    bool isShown = false;
};

}  // namespace mz
