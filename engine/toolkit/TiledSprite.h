#pragma once
// A sprite repeated at its natural size to fill `dimensions`; the last column and row
// are cut (vertices and uvs) where the dimensions end.
//
// Mesh: one quad per tile, rows from the bottom, columns from the left; each quad's
// vertices bottom-left, bottom-right, top-left, top-right and triangles (0, 3, 1),
// (0, 2, 3) offset by 4 per quad.

#include "engine/toolkit/ColliderSprite.h"

namespace mz {

class TiledSprite : public ComponentOf<TiledSprite, ColliderSprite> {
public:
    // More tiles than this are not built (logged).
    static constexpr int kMaxTiles = 16384;

    // Atlas pixels.
    const Vector2& dimensions() const { return dimensions_; }
    void SetDimensions(const Vector2& d);
    Anchor anchor() const { return anchor_; }
    void SetAnchor(Anchor a);

    void Build() override;
    void UpdateCollider() override;

    // Parameters: those of ColliderSprite, "dimensions" [w, h] (pixels, default 50 x 50),
    // "anchor" (default LowerLeft).
    void Load(const ComponentParams& params) override;

private:
    Vector2 dimensions_{50.0f, 50.0f};
    Anchor anchor_ = Anchor::LowerLeft;
};

}  // namespace mz
