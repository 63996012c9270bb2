/*
 * Builds a sprite in nine parts, whose borders keep their pixel size while the middle stretches to
 * the dimensions. Build lays out a 4 by 4 grid of vertices from border fractions, and LocalBox
 * gives the same outer rectangle for the colliders. While bordersFromSprite_ is set, each Build
 * takes the borders from the current sprite; setting them by code or by parameter ends that.
 */
#include "engine/toolkit/SlicedSprite.h"

#include "engine/ComponentRegistry.h"

namespace mz {

void SlicedSprite::SetDimensions(const Vector2& d) {
    if (d == dimensions_) return;
    dimensions_ = d;
    UpdateVertices();
    UpdateCollider();
}

void SlicedSprite::SetAnchor(Anchor a) {
    if (a == anchor_) return;
    anchor_ = a;
    UpdateVertices();
    UpdateCollider();
}

void SlicedSprite::SetBorder(float left, float bottom, float right, float top) {
    const bool same = left == borderLeft_ && bottom == borderBottom_ && right == borderRight_ && top == borderTop_;
    // Cleared even when the values are unchanged, or the next Build would go on replacing them
    // with the sprite's.
    bordersFromSprite_ = false;
    if (same) return;
    borderLeft_ = left;
    borderBottom_ = bottom;
    borderRight_ = right;
    borderTop_ = top;
    UpdateVertices();
}

void SlicedSprite::SetBorderOnly(bool on) {
    if (on == borderOnly_) return;
    borderOnly_ = on;
    // The flag changes the number of triangle indices, 54 for nine cells or 48 without the middle,
    // not just the vertices.
    UpdateGeometry();
}

void SlicedSprite::TakeSpriteBorders() {
    const SpriteDefinition* def = CurrentSprite();
    if (!bordersFromSprite_ || !def) return;
    borderLeft_ = def->borderLeft;
    borderRight_ = def->borderRight;
    borderTop_ = def->borderTop;
    borderBottom_ = def->borderBottom;
}

Bounds SlicedSprite::LocalBox(const SpriteDefinition& def) const {
    const Vector2 off = AnchorOffsetPixels(anchor_, dimensions_.x, dimensions_.y);
    const Vector3 a{off.x * def.texelSize.x * scale_.x, off.y * def.texelSize.y * scale_.y, 0.0f};
    const Vector3 b{(off.x + dimensions_.x) * def.texelSize.x * scale_.x,
                    (off.y + dimensions_.y) * def.texelSize.y * scale_.y, 0.0f};
    Bounds box;
    // A negative scale swaps the two corners, so they are sorted first.
    box.SetMinMax(glm::min(a, b), glm::max(a, b));
    return box;
}

void SlicedSprite::Build() {
    const SpriteDefinition* def = CurrentSprite();
    if (!def || def->positions.size() < 4) return;
    TakeSpriteBorders();
    const Vector2 natural = def->NaturalPixelSize();
    const float w = dimensions_.x, h = dimensions_.y;
    float bl = borderLeft_ * natural.x, br = borderRight_ * natural.x;
    float bb = borderBottom_ * natural.y, bt = borderTop_ * natural.y;
    // Borders too wide for the sprite shrink in proportion: 30 and 10 in a width of 20 give k =
    // 0.5, so 15 and 5 with no middle left. A width of 0 or less brings both to 0.
    if (bl + br > w && bl + br > 0) {
        const float k = (w > 0 ? w : 0) / (bl + br);
        bl *= k;
        br *= k;
    }
    if (bb + bt > h && bb + bt > 0) {
        const float k = (h > 0 ? h : 0) / (bb + bt);
        bb *= k;
        bt *= k;
    }
    // Grid lines in pixels, matched below by fractions of the picture. Borders of 0.25 on a 40
    // pixel sprite drawn 100 wide give 0, 10, 90, 100 against 0, 0.25, 0.75, 1. Shrinking alters
    // only the pixels, so a tight border is squeezed, not cropped.
    const float xs[4] = {0, bl, w - br, w}, ys[4] = {0, bb, h - bt, h};
    const float fxs[4] = {0, borderLeft_, 1 - borderRight_, 1}, fys[4] = {0, borderBottom_, 1 - borderTop_, 1};
    const Vector2 off = AnchorOffsetPixels(anchor_, w, h);

    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    vertices.reserve(16);
    uvs.reserve(16);
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            vertices.push_back(
                {(xs[i] + off.x) * def->texelSize.x * scale_.x, (ys[j] + off.y) * def->texelSize.y * scale_.y, 0.0f});
            uvs.push_back(def->UvAt(fxs[i], fys[j]));
        }
    std::vector<int> triangles;
    for (int cj = 0; cj < 3; ++cj)
        for (int ci = 0; ci < 3; ++ci) {
            if (borderOnly_ && ci == 1 && cj == 1) continue;
            // Vertices run in rows of four, so v0 + 4 is the one above: the middle cell has v0 = 5
            // and triangles 5, 10, 6 and 5, 9, 10.
            const int v0 = cj * 4 + ci;
            triangles.insert(triangles.end(), {v0, v0 + 5, v0 + 1, v0, v0 + 4, v0 + 5});
        }
    CommitMesh(std::move(vertices), std::move(uvs), std::vector<Color32>(16, vertexColor()), std::move(triangles));
    UpdateCollider();
    UpdateMaterial();
}

void SlicedSprite::UpdateCollider() {
    const SpriteDefinition* def = CurrentSprite();
    if (!createBoxCollider_ || !def) return;
    FitColliders(LocalBox(*def));
}

void SlicedSprite::Load(const ComponentParams& params) {
    ColliderSprite::Load(params);
    dimensions_ = params.Vec2("dimensions", dimensions_);
    anchor_ = ReadAnchor(params, "anchor", anchor_);
    // The order is left, bottom, right, top. Even a border of all zeros counts as given and
    // overrides the sprite's.
    if (params.Has("border")) {
        const Vector4 b = params.Vec4("border", {0, 0, 0, 0});
        borderLeft_ = b.x;
        borderBottom_ = b.y;
        borderRight_ = b.z;
        borderTop_ = b.w;
        bordersFromSprite_ = false;
    }
    borderOnly_ = params.Bool("borderOnly", borderOnly_);
}

}  // namespace mz
