#pragma once
// The border ring of a sprite at its natural size: the eight border cells of its
// nine-cell grid, without the centre. With an OpaqueSprite of the same sprite, anchor,
// scale and borders at the same place, the two cover the sprite exactly once.
//
// Mesh: 16 vertices, vertex 4 r + c at column c, row r of the grid (from the bottom-left);
// 48 indices, two triangles per border cell, bottom row, middle row, top row.

#include "sprites/FrameSprite.h"

namespace mz {

class EdgesSprite : public ComponentOf<EdgesSprite, FrameSprite> {
public:
    using FrameSprite::BorderBottom;
    using FrameSprite::BorderLeft;
    using FrameSprite::BorderRight;
    using FrameSprite::BorderTop;
    using FrameSprite::SetBorder;

    int GetCurrentVertexCount() const override { return 16; }

protected:
    const char* LegacyName() const override { return "EdgesSprite"; }
    int FixedVertexCount() const override { return 16; }
    void SetIndices() override;
    void SetSpriteGeom(const SpriteDefinition& def, float colliderOffsetZ, float colliderExtentZ) override;
};

}  // namespace mz
