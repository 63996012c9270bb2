#pragma once
// A tutorial highlight (the root of "TutorialHighlightCircle", "TutorialHighlightRectangle"
// or "TutorialHighlightNone"): a darkening with a hole over what the player must look at.
// The rectangle form is a sliced frame whose size is set by the step; its four blockers
// (left, right, top, bottom) sit on the inner edges of the frame and keep taps off
// everything but the hole. The frame's ring stays narrow; four plain shades (left, right,
// top, bottom) darken the rest of the screen beyond it: a mirrored ring as large as the
// screen would go through the software renderer's triangle filler, which distorts large
// textures beyond recognition, where plain quads are copied texel for texel.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/toolkit/ScenePaths.h"

namespace mz {

class TutorialHighlight : public ComponentOf<TutorialHighlight, Component> {
public:
    static constexpr float MAX_ALPHA = 0.65f;
    std::vector<Ref<GameObject>> colliders;  // left, right, top, bottom
    std::vector<Ref<GameObject>> shades;     // left, right, top, bottom (the rectangle's)
    // Local units the shades reach beyond the ring: past any screen from any hole.
    static constexpr float SHADE_REACH = 6000;

    void Scale(float sx, float sy);
    void Appear();
    void Remove();

    // Parameters: "colliders", "shades" (four paths each).
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;

private:
    ScenePaths paths_;
};

}  // namespace mz
