#pragma once
// A nine-patch frame whose four corners keep the sprite's natural size, whose centre is
// stretched and whose four edge bands repeat the middle of the sprite's border bands
// as tiles; the last tile of a band is cut short, its uvs by the same fraction, so the
// pattern never distorts. The board's screen frame is one.
//
// Mesh: vertices 0..15 are the 4 x 4 nine-slice grid (vertex 4j + i is column i, row j
// from the bottom-left); then for each tile across a bottom and a top quad, then for
// each tile up a left and a right quad (4 vertices each, bottom-left, bottom-right,
// top-left, top-right). 16 + 8n + 8m vertices for n tiles across and m up; triangles:
// the four corners and the centre (30 indices, 24 without the centre), then 6 per quad.
// The grid's four edge cells are never drawn: the tiles replace them.
//
// Borders are fractions of the sprite's natural width (left, right) and height
// (bottom, top). Borders that leave no middle texture on an axis (summing to 1 or more)
// give that axis no tiles; a band never has more than kMaxTiles tiles (wider tiles then,
// stretched), so any size ends.

#include <vector>

#include "sprites/FrameSprite.h"

namespace mz {

class SlicedRepeatSprite : public ComponentOf<SlicedRepeatSprite, FrameSprite> {
public:
    static constexpr int kMaxTiles = 4096;

    using FrameSprite::BorderBottom;
    using FrameSprite::BorderLeft;
    using FrameSprite::BorderOnly;
    using FrameSprite::BorderRight;
    using FrameSprite::BorderTop;
    using FrameSprite::dimensions;
    using FrameSprite::SetBorder;
    using FrameSprite::SetBorderOnly;
    using FrameSprite::SetDimensions;

    // The plain nine-slice's count, whatever the built mesh has.
    int GetCurrentVertexCount() const override { return 16; }
    void Build() override;

    // The frame's geometry into the given arrays (replaced) and bounds; `offset` is
    // unused (always 0). False, with nothing written, when the definition has fewer
    // than three corners or uvs.
    static bool SetSlicedRepeatSpriteGeom(std::vector<Vector3>& vertices, std::vector<Vector2>& uvs,
                                          std::vector<int>& indices, int offset, Vector3& boundsCenter,
                                          Vector3& boundsExtents, const SpriteDefinition& def, const Vector3& scale,
                                          const Vector2& dimensions, const Vector2& borderLeftBottom,
                                          const Vector2& borderRightTop, Anchor anchor, bool borderOnly,
                                          float colliderOffsetZ, float colliderExtentZ);
    // The 54-entry triangle list of a plain 4 x 4 nine-slice (48 without the centre),
    // each entry plus vStart, written from `offset`; nothing for a definition without
    // exactly four corners.
    static void SetSlicedSpriteIndices(std::vector<int>& indices, int offset, int vStart, const SpriteDefinition& def,
                                       bool borderOnly);

protected:
    const char* LegacyName() const override { return "SlicedRepeatSprite"; }
    bool HasDimensions() const override { return true; }
    void UpdateGeometryImpl() override;
    void UpdateColorsImpl() override;
    void UpdateIndices() override;

private:
    // Runs the geometry on the own arrays; false (logged) without a usable definition.
    bool SetGeometry();
};

}  // namespace mz
