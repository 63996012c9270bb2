#pragma once
// A box collider: centre and size in the object's local units (size z is kept for
// sprites that fit it, but hit tests are flat).

#include "engine/toolkit/Collider.h"

namespace mz {

class BoxCollider : public ComponentOf<BoxCollider, Collider> {
public:
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& c) { center_ = c; }
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& s) { size_ = s; }

    bool HitTest(const Vector3& worldPoint) const override;
    float WorldZ() const override;
    Bounds WorldBounds() const override;

    // Parameters: "center" [x, y, z], "size" [x, y, z] (local units).
    void Load(const ComponentParams& params) override;

private:
    Vector3 center_{0.0f};
    Vector3 size_{1.0f};
};

}  // namespace mz
