#pragma once
// What the UI camera tests taps against: a flat area on an object, tested in world
// space after the object's transform (rotation and scale included). The component's
// own switch (enabled) turns the collider on and off.
//
// Colliders list themselves while enabled on an active object (from OnEnable to
// OnDisable), so that a tap tests only those, not every object of the world.

#include <cstddef>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace mz {

class Collider : public Component {
public:
    Collider() = default;
    ~Collider() override;

    // Whether the world point's x and y fall inside the area (z is ignored).
    virtual bool HitTest(const Vector3& worldPoint) const = 0;
    // World z of the area's centre: smaller is nearer a camera looking down +z.
    virtual float WorldZ() const = 0;
    // The area's box in world space.
    virtual Bounds WorldBounds() const = 0;

    // The colliders enabled on active objects, of every world, in no particular order.
    static const std::vector<Collider*>& Enabled();

protected:
    // A copy is listed when it is enabled in its own world.
    Collider(const Collider& o) : Component(o) {}
    // Subclasses that override these call them.
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unlist();
    static constexpr std::size_t kUnlisted = static_cast<std::size_t>(-1);
    std::size_t listed_ = kUnlisted;  // its place in Enabled()
};

}  // namespace mz
