#pragma once
// What the UI camera tests taps against: a flat area on an object, tested in world
// space after the object's transform (rotation and scale included). The component's
// own switch (enabled) turns the collider on and off.

#include "engine/Component.h"
#include "engine/Math.h"

namespace mz {

class Collider : public Component {
public:
    // Whether the world point's x and y fall inside the area (z is ignored).
    virtual bool HitTest(const Vector3& worldPoint) const = 0;
    // World z of the area's centre: smaller is nearer a camera looking down +z.
    virtual float WorldZ() const = 0;
    // The area's box in world space.
    virtual Bounds WorldBounds() const = 0;
};

}  // namespace mz
