/*
 * Draws a nine-cell frame with a further ring of eight cells around it. SetSpriteGeom writes two 4
 * x 4 grids, the frame at vertices 0 to 15 and the ring at 16 to 31, and SetIndices joins them
 * with one table. The ring's cells use the frame's corners 0, 3, 12 and 15 as their inner corners,
 * so the second grid's own inner four (21, 22, 25, 26) are not drawn.
 */
#include "sprites/SlicedSpriteEdge.h"

#include "engine/ComponentRegistry.h"

namespace mz {
namespace {

// 17 cells, two triangles each: the nine-cell grid (centre at 48..53), then the ring.
constexpr int kEdgeCells[102] = {0,  4,  1,  1,  4,  5,  1,  5,  2,  2,  5,  6,  2,  6,  3,  3,  6,  7,  4,  8,  5,
                                 5,  8,  9,  6,  10, 7,  7,  10, 11, 8,  12, 9,  9,  12, 13, 9,  13, 10, 10, 13, 14,
                                 10, 14, 11, 11, 14, 15, 5,  9,  6,  6,  9,  10, 16, 20, 17, 17, 20, 0,  17, 0,  18,
                                 18, 0,  3,  18, 3,  19, 19, 3,  23, 20, 24, 0,  0,  24, 12, 3,  15, 23, 23, 15, 27,
                                 24, 28, 12, 12, 28, 29, 12, 29, 15, 15, 29, 30, 15, 30, 27, 27, 30, 31};

}  // namespace

void SlicedSpriteEdge::SetDimensionsEdge(const Vector2& d) {
    if (d == _dimensionsEdge) return;
    _dimensionsEdge = d;
    UpdateVertices();
    UpdateCollider();
}

// The range is cut at the end of the array, so a count that is too large is harmless.
void SlicedSpriteEdge::SetSpriteColorsEdge(std::vector<Color32>& colors, size_t offset, size_t count,
                                           const Color& color, bool premultipliedAlpha) {
    const Color32 c = ToVertexColor(color, premultipliedAlpha);
    for (size_t i = offset; i < offset + count && i < colors.size(); ++i) colors[i] = c;
}

void SlicedSpriteEdge::SetIndices() {
    meshIndices.assign(_borderOnly ? 96 : 102, 0);
    const SpriteDefinition* def = CurrentSprite();
    if (!def || def->positions.size() != 4) return;
    size_t at = 0;
    for (int k = 0; k < 102; ++k) {
        // Skips the centre cell; the separate write position keeps the remaining 96 entries
        // packed.
        if (_borderOnly && k >= 48 && k < 54) continue;
        meshIndices[at++] = kEdgeCells[k];
    }
}

void SlicedSpriteEdge::SetSpriteGeom(const SpriteDefinition& def, float colliderOffsetZ, float colliderExtentZ) {
    const Vector2 D = _dimensions, E = _dimensionsEdge, natural = def.NaturalSize();
    const float W = natural.x, H = natural.y;
    const Vector3 origin = AnchorOrigin(def, D.x, D.y, colliderOffsetZ, colliderExtentZ);
    const float Dl = D.x * def.texelSize.x, Hl = D.y * def.texelSize.y;
    // Half the frame plus the ring on each side: with E.x = 2, Dl = 10 and a scale of 1 it is 7,
    // half of the span from -2 to 12.
    boundsExtents = {scale_.x * (E.x + Dl / 2), scale_.y * (E.y + Hl / 2), colliderExtentZ};
    const float bL = borderLeft, bR = borderRight, bB = borderBottom, bT = borderTop;
    {
        const float xs[4] = {0, bL * W, Dl - bR * W, Dl}, ys[4] = {0, bB * H, Hl - bT * H, Hl};
        const float fu[4] = {0, bL, 1 - bR, 1}, fv[4] = {0, bB, 1 - bT, 1};
        SetGrid(def, origin, xs, ys, fu, fv, 0);
    }
    {
        const float xs[4] = {-E.x, 0, Dl, Dl + E.x}, ys[4] = {-E.y, 0, Hl, Hl + E.y};
        // The ring mirrors the border outwards. With bL = 0.2, u falls from 0.1 at the outer edge
        // to 0 at the frame's edge, then rises to 0.2 at the inner border line, so the texture
        // meets without a jump.
        const float fu[4] = {bL / 2, 0, 1, 1 - bR / 2}, fv[4] = {bB / 2, 0, 1, 1 - bT / 2};
        SetGrid(def, origin, xs, ys, fu, fv, 16);
    }
}

void SlicedSpriteEdge::Load(const ComponentParams& params) {
    FrameSprite::Load(params);
    _dimensionsEdge = params.Vec2("dimensionsEdge", _dimensionsEdge);
}

}  // namespace mz
