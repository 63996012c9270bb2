/*
 * Places a flat box, an offset and a size in local units, in the world through the object's
 * transform, worked out afresh at each call.
 */
#include "engine/toolkit/BoxCollider2D.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

namespace mz {

bool BoxCollider2D::HitTest(const Vector3& worldPoint) const {
    const Matrix4x4 toLocal = gameObject().transform().worldToLocalMatrix();
    const Vector3 local = MultiplyPoint(toLocal, {worldPoint.x, worldPoint.y, WorldZ()});
    return std::fabs(local.x - offset_.x) <= std::fabs(size_.x) * 0.5f &&
           std::fabs(local.y - offset_.y) <= std::fabs(size_.y) * 0.5f;
}

float BoxCollider2D::WorldZ() const {
    // The area lies at local z 0, but on a tilted object the offset still changes the world z, so
    // it has to go through the transform.
    return gameObject().transform().TransformPoint({offset_.x, offset_.y, 0.0f}).z;
}

Bounds BoxCollider2D::WorldBounds() const {
    return Bounds({offset_.x, offset_.y, 0.0f}, {size_.x, size_.y, 0.0f})
        .Transformed(gameObject().transform().localToWorldMatrix());
}

void BoxCollider2D::Load(const ComponentParams& params) {
    offset_ = params.Vec2("offset", offset_);
    size_ = params.Vec2("size", size_);
}

}  // namespace mz
