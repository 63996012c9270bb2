#pragma once
// A flat box collider: offset and size in the object's local units.

#include "engine/toolkit/Collider.h"

namespace mz {

class BoxCollider2D : public ComponentOf<BoxCollider2D, Collider> {
public:
    const Vector2& offset() const { return offset_; }
    void SetOffset(const Vector2& o) { offset_ = o; }
    const Vector2& size() const { return size_; }
    void SetSize(const Vector2& s) { size_ = s; }

    bool HitTest(const Vector3& worldPoint) const override;
    float WorldZ() const override;
    Bounds WorldBounds() const override;

    // Parameters: "offset" [x, y], "size" [x, y] (local units).
    void Load(const ComponentParams& params) override;

private:
    Vector2 offset_{0.0f};
    Vector2 size_{1.0f};
};

}  // namespace mz
