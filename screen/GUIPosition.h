#pragma once
// Snaps its object to an anchor of the virtual canvas once, when it wakes; and the
// anchor arithmetic the side panels and windows share.

#include "engine/Component.h"
#include "engine/Math.h"
#include "screen/ScreenPosition.h"

namespace mz {

class Transform;

class GUIPosition : public ComponentOf<GUIPosition> {
public:
    ScreenPosition position = ScreenPosition::TopLeft;

    // The anchor's local position in design units; z is always the transform's own, and
    // Zero (or a value outside the list) keeps the transform's own x and y too.
    static Vector3 GetPosition(const Transform& transform, ScreenPosition position);
    // Where an object of width x height (design units) waits off screen beside the anchor:
    // the six edge anchors move it out past their edge; every other anchor keeps x and z
    // and puts y at -height.
    static Vector3 GetFinalPosition(const Transform& transform, ScreenPosition position, float width, float height);

    // Parameters: "position" (number 0 to 12 or name, default TopLeft).
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
};

}  // namespace mz
