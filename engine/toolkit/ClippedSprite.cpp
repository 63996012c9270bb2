/*
 * Builds a quad cut to a fractional rectangle of the sprite. ClampedClip orders and limits the
 * edges, Corners turns them into positions, and Build takes the uvs at the same fractions, so
 * shape and picture are cut alike. UpdateCollider measures those same corners.
 */
#include "engine/toolkit/ClippedSprite.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"

namespace mz {

void ClippedSprite::SetClipRect(const Rect& r) {
    if (r == clipRect_) return;
    clipRect_ = r;
    UpdateVertices();
    UpdateCollider();
}

Vector4 ClippedSprite::ClampedClip() const {
    const float x0 = std::clamp(clipRect_.x, 0.0f, 1.0f), y0 = std::clamp(clipRect_.y, 0.0f, 1.0f);
    // The far edge never falls below the near one, so a negative width gives an empty strip, not a
    // mirrored one: from x 0.5, width 0.8 ends at 1 and width -0.2 ends at 0.5.
    const float x1 = std::clamp(clipRect_.x + clipRect_.width, x0, 1.0f);
    const float y1 = std::clamp(clipRect_.y + clipRect_.height, y0, 1.0f);
    return {x0, y0, x1, y1};
}

std::vector<Vector3> ClippedSprite::Corners(const SpriteDefinition& def) const {
    const Vector4 c = ClampedClip();
    const Vector3 p0 = def.positions[0];
    const float w = def.positions[1].x - p0.x, h = def.positions[2].y - p0.y;
    auto at = [&](float fx, float fy) { return Vector3(p0.x + fx * w, p0.y + fy * h, 0.0f) * scale_; };
    return {at(c.x, c.y), at(c.z, c.y), at(c.x, c.w), at(c.z, c.w)};
}

void ClippedSprite::Build() {
    const SpriteDefinition* def = CurrentSprite();
    if (!def || def->positions.size() < 4) return;
    const Vector4 c = ClampedClip();
    std::vector<Vector2> uvs = {def->UvAt(c.x, c.y), def->UvAt(c.z, c.y), def->UvAt(c.x, c.w), def->UvAt(c.z, c.w)};
    CommitMesh(Corners(*def), std::move(uvs), std::vector<Color32>(4, vertexColor()), {0, 3, 1, 0, 2, 3});
    UpdateCollider();
    UpdateMaterial();
}

void ClippedSprite::UpdateCollider() {
    const SpriteDefinition* def = CurrentSprite();
    if (!createBoxCollider_ || !def || def->positions.size() < 4) return;
    const std::vector<Vector3> v = Corners(*def);
    Bounds b;
    // A negative scale swaps the opposite corners, so they are sorted before they become bounds.
    b.SetMinMax(glm::min(v[0], v[3]), glm::max(v[0], v[3]));
    FitColliders(b);
}

void ClippedSprite::Load(const ComponentParams& params) {
    ColliderSprite::Load(params);
    const Vector4 r = params.Vec4("clipRect", {clipRect_.x, clipRect_.y, clipRect_.width, clipRect_.height});
    clipRect_ = {r.x, r.y, r.z, r.w};
}

}  // namespace mz
