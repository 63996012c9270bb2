#pragma once
// A tutorial highlight (the root of "TutorialHighlightCircle", "TutorialHighlightRectangle"
// or "TutorialHighlightNone"): a darkening with a hole over what the player must look at.
// The rectangle form is a sliced frame whose size is set by the step; its four blockers
// (left, right, top, bottom) sit on the inner edges of the frame and keep taps off
// everything but the hole.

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

    void Scale(float sx, float sy);
    void Appear();
    void Remove();

    // Parameters: "colliders" (four paths).
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;

private:
    ScenePaths paths_;
};

}  // namespace mz
