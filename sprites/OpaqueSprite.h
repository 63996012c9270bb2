#pragma once
// The centre cell of a sprite's nine-cell grid at its natural size, drawn without
// blending (its renderer gets its own copy of the material with the "Unlit/Texture"
// shader when it wakes). Its four vertices are EdgesSprite's 5, 6, 9 and 10 for the same
// settings. The shader lasts until the next material update (a sprite change or a full
// build puts the sprite's own material back).
//
// Mesh: 4 vertices (lower-left, lower-right, upper-left, upper-right), indices 0, 2, 1,
// 1, 2, 3. Bounds cover the whole sprite.

#include "sprites/FrameSprite.h"

namespace mz {

class OpaqueSprite : public ComponentOf<OpaqueSprite, FrameSprite> {
public:
    using FrameSprite::BorderBottom;
    using FrameSprite::BorderLeft;
    using FrameSprite::BorderRight;
    using FrameSprite::BorderTop;
    using FrameSprite::SetBorder;

    int GetCurrentVertexCount() const override { return 4; }

protected:
    void Awake() override;
    const char* LegacyName() const override { return "OpaqueSprite"; }
    int FixedVertexCount() const override { return 4; }
    void SetIndices() override;
    void SetSpriteGeom(const SpriteDefinition& def, float colliderOffsetZ, float colliderExtentZ) override;
};

}  // namespace mz
