#pragma once
// A sprite sliced the other way round: its centre keeps a fixed size (centerDimensions)
// and shows the middle of the texture unstretched, while the bands and corners around
// it stretch to fill `dimensions`. Nothing is clamped: a centre larger than the whole
// crosses the inner grid lines.
//
// Mesh: 16 vertices in a 4 x 4 grid (vertex 4 r + c, from the bottom-left), 54 indices:
// the eight border cells, then the centre.

#include "sprites/FrameSprite.h"

namespace mz {

class ReverseSlicedSprite : public ComponentOf<ReverseSlicedSprite, FrameSprite> {
public:
    using FrameSprite::dimensions;
    using FrameSprite::SetDimensions;
    // Atlas pixels.
    const Vector2& centerDimensions() const { return _centerDimensions; }
    void SetCenterDimensions(const Vector2& d);

    int GetCurrentVertexCount() const override { return 16; }
    // Parameters: those of FrameSprite, "centerDimensions" [w, h] (pixels, default 50 x 50).
    void Load(const ComponentParams& params) override;

protected:
    const char* LegacyName() const override { return "ReverseSlicedSprite"; }
    bool HasDimensions() const override { return true; }
    int FixedVertexCount() const override { return 16; }
    void SetIndices() override;
    void SetSpriteGeom(const SpriteDefinition& def, float colliderOffsetZ, float colliderExtentZ) override;

private:
    Vector2 _centerDimensions{50.0f, 50.0f};
};

}  // namespace mz
