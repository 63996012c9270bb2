#pragma once
// A nine-cell sliced sprite of any size with an outer ring around it: the corners and
// borders keep the sprite's natural border size, the centre stretches to `dimensions`,
// and the ring adds `dimensionsEdge` on every side, sampling the outer half of the
// border mirrored back (the frame continues outward). The tutorial highlight sizes it.
//
// Mesh: 32 vertices, 0..15 the nine-cell grid, 16..31 the ring grid (columns -E, 0,
// width, width + E); 102 indices (96 with BorderOnly: no centre). The ring's cells use
// the grid's corners 0, 3, 12, 15; ring vertices 21, 22, 25, 26 belong to no triangle.
// The bounds, and a fitted collider, cover the ring.

#include "sprites/FrameSprite.h"

namespace mz {

class SlicedSpriteEdge : public ComponentOf<SlicedSpriteEdge, FrameSprite> {
public:
    using FrameSprite::BorderBottom;
    using FrameSprite::BorderLeft;
    using FrameSprite::BorderOnly;
    using FrameSprite::BorderRight;
    using FrameSprite::BorderTop;
    using FrameSprite::dimensions;
    using FrameSprite::SetBorder;
    using FrameSprite::SetBorderOnly;
    using FrameSprite::SetDimensions;
    // Atlas pixels, used as local units for the ring.
    const Vector2& dimensionsEdge() const { return _dimensionsEdge; }
    void SetDimensionsEdge(const Vector2& d);

    int GetCurrentVertexCount() const override { return 32; }
    // One 8-bit colour into `count` entries from `offset` (premultiplied when asked).
    static void SetSpriteColorsEdge(std::vector<Color32>& colors, size_t offset, size_t count, const Color& color,
                                    bool premultipliedAlpha);
    // Parameters: those of FrameSprite, "dimensionsEdge" [w, h] (pixels, default 50 x 50).
    void Load(const ComponentParams& params) override;

protected:
    const char* LegacyName() const override { return "SlicedSprite"; }
    bool HasDimensions() const override { return true; }
    int FixedVertexCount() const override { return 32; }
    bool FillsNormals() const override { return false; }
    bool RemakesTriangles() const override { return true; }
    void SetIndices() override;
    void SetSpriteGeom(const SpriteDefinition& def, float colliderOffsetZ, float colliderExtentZ) override;

private:
    Vector2 _dimensionsEdge{50.0f, 50.0f};
};

}  // namespace mz
