/*
 * Tests and measures a box by carrying its local centre and size through the object's transform at
 * each call. The class caches no world values, so a moved object needs no refresh here.
 */
#include "engine/toolkit/BoxCollider.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

namespace mz {

bool BoxCollider::HitTest(const Vector3& worldPoint) const {
    const Transform& t = gameObject().transform();
    // The point where the line through worldPoint along z meets the box's plane, in local units.
    const Matrix4x4 toLocal = t.worldToLocalMatrix();
    Vector3 local = MultiplyPoint(toLocal, {worldPoint.x, worldPoint.y, WorldZ()});
    // Edges count as inside, and a negative size works like its positive: size 4 about centre 1
    // accepts local x from -1 to 3.
    return std::fabs(local.x - center_.x) <= std::fabs(size_.x) * 0.5f &&
           std::fabs(local.y - center_.y) <= std::fabs(size_.y) * 0.5f;
}

float BoxCollider::WorldZ() const {
    return gameObject().transform().TransformPoint(center_).z;
}

Bounds BoxCollider::WorldBounds() const {
    return Bounds(center_, size_).Transformed(gameObject().transform().localToWorldMatrix());
}

void BoxCollider::Load(const ComponentParams& params) {
    center_ = params.Vec3("center", center_);
    size_ = params.Vec3("size", size_);
}

}  // namespace mz
