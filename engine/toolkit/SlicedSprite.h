#pragma once
// A nine-slice sprite: the sprite stretched to `dimensions` with its borders kept at
// their natural size and only the middle bands stretched.
//
// Mesh: 16 vertices in a 4 x 4 grid, row by row from the bottom (vertex j * 4 + i is
// column i, row j); the columns lie at 0, left, width - right and width pixels, the rows
// likewise. Nine cells (eight with borderOnly) from the bottom row up, each the
// triangles (v0, v0+5, v0+1) and (v0, v0+4, v0+5). Borders wider than the dimensions
// allow are shrunk in proportion.

#include "engine/toolkit/ColliderSprite.h"

namespace mz {

class SlicedSprite : public ComponentOf<SlicedSprite, ColliderSprite> {
public:
    // Atlas pixels.
    const Vector2& dimensions() const { return dimensions_; }
    void SetDimensions(const Vector2& d);
    Anchor anchor() const { return anchor_; }
    void SetAnchor(Anchor a);
    // Fractions of the sprite's natural width (left, right) or height (bottom, top).
    // They follow the sprite's own borders until set here.
    float borderLeft() const { return borderLeft_; }
    float borderRight() const { return borderRight_; }
    float borderTop() const { return borderTop_; }
    float borderBottom() const { return borderBottom_; }
    void SetBorder(float left, float bottom, float right, float top);
    bool borderOnly() const { return borderOnly_; }
    void SetBorderOnly(bool on);

    void Build() override;
    int GetCurrentVertexCount() const override { return 16; }
    void UpdateCollider() override;

    // Parameters: those of ColliderSprite, "dimensions" [w, h] (pixels, default 50 x 50),
    // "anchor" (default LowerLeft), "border" [left, bottom, right, top] (fractions),
    // "borderOnly".
    void Load(const ComponentParams& params) override;

private:
    void TakeSpriteBorders();
    // Local box of the whole sliced sprite, scaled.
    Bounds LocalBox(const SpriteDefinition& def) const;

    Vector2 dimensions_{50.0f, 50.0f};
    Anchor anchor_ = Anchor::LowerLeft;
    float borderLeft_ = 0, borderRight_ = 0, borderTop_ = 0, borderBottom_ = 0;
    bool bordersFromSprite_ = true;
    bool borderOnly_ = false;
};

}  // namespace mz
