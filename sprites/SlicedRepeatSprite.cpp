/*
 * Builds a frame whose mesh changes length with its size, because the edge bands are made of
 * tiles. Build, UpdateGeometryImpl and UpdateIndices all go through SetGeometry, which has the
 * static geometry function refill the vertex, uv and index arrays together with the bounds. The
 * colour array is sized separately in Build, so its length still tells how many vertices the last
 * full build had. The update methods compare the two lengths and fall back to Build when they
 * differ.
 */
#include "sprites/SlicedRepeatSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Mesh.h"

namespace mz {
namespace {

// The four corners (two triangles each), then the centre.
constexpr int kFixedTriangles[30] = {0, 4,  1,  1,  4,  5,  2,  6,  3,  3, 6, 7, 8, 12, 9,
                                     9, 12, 13, 10, 14, 11, 11, 14, 15, 5, 9, 6, 6, 9,  10};

// Appends quads to arrays owned by the caller, so it must not outlive them. Positions get the
// origin added but no scale.
struct Builder {
    std::vector<Vector3>& vertices;
    std::vector<Vector2>& uvs;
    std::vector<int>& indices;
    Vector3 origin;

    // Two triangles over the next four vertices, then the vertices.
    void Quad(const Vector2 (&corners)[4], const Vector2 (&cornerUvs)[4]) {
        // Read before the vertices are pushed, so it is the index of the quad's first corner.
        // After the 16 grid vertices the first quad gets 16, 18, 17, 17, 18, 19.
        const int n = static_cast<int>(vertices.size());
        indices.insert(indices.end(), {n, n + 2, n + 1, n + 1, n + 2, n + 3});
        for (int k = 0; k < 4; ++k) {
            vertices.push_back(origin + Vector3(corners[k], 0.0f));
            uvs.push_back(cornerUvs[k]);
        }
    }
};

// Walks a band of `length` in tiles of `tile`, calling emit(a, e, f) for each tile from
// a to e with the used fraction f. Ends for any input: no tiles when the band or the
// tile has no length, and never more than kMaxTiles tiles.
template <class Emit>
void Tiles(float length, float tile, Emit emit) {
    // Written as !(x > 0) so that NaN is turned away too, which x <= 0 would let through.
    if (!(length > 0) || !std::isfinite(length) || !(tile > 0)) return;
    const int maxTiles = SlicedRepeatSprite::kMaxTiles;
    // Widens the tile when the band would need too many. A length of 8190 with tiles of 1 gives
    // 8190 / 4095 = 2, so 4095 tiles; the one left over takes up a remainder from rounding in the
    // running sum.
    tile = std::max(tile, length / static_cast<float>(maxTiles - 1));
    float a = 0, b = 0;
    int count = 0;
    do {
        b = a + tile;
        // A length of 2.5 with tiles of 1 emits (0, 1, 1), (1, 2, 1) and (2, 2.5, 0.5). A length
        // of exactly 2 stops after the second tile, without an empty third.
        const float e = std::min(b, length);
        emit(a, e, (e - a) / tile);
        a = b;
    } while (b < length && ++count < maxTiles);
}

}  // namespace

// Works in unscaled local units on local arrays and hands them over at the end. Corners 0, 1 and 2
// of the definition serve as bottom-left, bottom-right and top-left; a fourth is not read.
bool SlicedRepeatSprite::SetSlicedRepeatSpriteGeom(std::vector<Vector3>& vertices, std::vector<Vector2>& uvs,
                                                   std::vector<int>& indices, int /*offset*/, Vector3& boundsCenter,
                                                   Vector3& boundsExtents, const SpriteDefinition& def,
                                                   const Vector3& scale, const Vector2& dimensions,
                                                   const Vector2& borderLeftBottom, const Vector2& borderRightTop,
                                                   Anchor anchor, bool borderOnly, float colliderOffsetZ,
                                                   float colliderExtentZ) {
    if (def.positions.size() < 3 || def.uvs.size() < 3) return false;
    const float bL = borderLeftBottom.x, bB = borderLeftBottom.y, bR = borderRightTop.x, bT = borderRightTop.y;
    const float tx = def.texelSize.x, ty = def.texelSize.y;

    // Anchor offset in whole pixels and the bounds of the covered size.
    const Vector2 off = AnchorOffsetPixels(anchor, dimensions.x, dimensions.y);
    const float W = dimensions.x * tx, H = dimensions.y * ty;
    boundsCenter = {scale.x * (W / 2 + tx * off.x), scale.y * (H / 2 + ty * off.y), colliderOffsetZ};
    boundsExtents = {scale.x * W / 2, scale.y * H / 2, colliderExtentZ};

    const Vector3 p0 = def.positions[0], p1 = def.positions[1], p2 = def.positions[2];
    // du and dv are kept as whole vectors, so a sprite whose uvs run along the other texture axis
    // is still sampled correctly.
    const Vector2 uv0 = def.uvs[0], du = def.uvs[1] - uv0, dv = def.uvs[2] - uv0;
    const float SW = p1.x - p0.x, SH = p2.y - p0.y;

    // With SW = 1, side borders of 0.25 and W = 3, the columns are 0, 0.25, 2.75 and 3. The band
    // between them is 2.5 long and the tile 0.5, which makes five tiles.
    const float xs[4] = {0, bL * SW, W - bR * SW, W};
    const float ys[4] = {0, bB * SH, H - bT * SH, H};
    const Vector2 rows[4] = {uv0, uv0 + dv * bB, uv0 + dv * (1 - bT), uv0 + dv};
    const float columns[4] = {0, bL, 1 - bR, 1};

    std::vector<Vector3> v;
    std::vector<Vector2> t;
    std::vector<int> idx;
    v.reserve(64);
    t.reserve(64);
    Builder out{v, t, idx, {tx * off.x, ty * off.y, 0.0f}};
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            v.push_back(out.origin + Vector3(xs[i], ys[j], 0.0f));
            t.push_back(rows[j] + du * columns[i]);
        }
    // The centre is the last six entries of the table, so a border-only frame just ends the copy
    // earlier.
    idx.assign(std::begin(kFixedTriangles), std::end(kFixedTriangles) - (borderOnly ? 6 : 0));

    // Bottom and top bands, one tile across at a time.
    const float x1 = xs[1], y0 = ys[0], y1 = ys[1], y2 = ys[2], y3 = ys[3];
    // Bottom and top quads come from the same walk, so their tiles line up. The fraction f
    // shortens the uv span along with the quad: borders of 0.25 and f = 0.5 show a quarter of du.
    Tiles(W - bL * SW - bR * SW, (1 - bL - bR) * SW, [&](float a, float e, float f) {
        const Vector2 span = du * (1 - bR - bL) * f, start = du * bL;
        out.Quad({{x1 + a, y0}, {x1 + e, y0}, {x1 + a, y1}, {x1 + e, y1}},
                 {rows[0] + start, rows[0] + start + span, rows[1] + start, rows[1] + start + span});
        out.Quad({{x1 + a, y2}, {x1 + e, y2}, {x1 + a, y3}, {x1 + e, y3}},
                 {rows[2] + start, rows[2] + start + span, rows[3] + start, rows[3] + start + span});
    });
    // Left and right bands, one tile up at a time.
    const float x0 = xs[0], x2 = xs[2], x3 = xs[3];
    Tiles(H - bB * SH - bT * SH, (1 - bB - bT) * SH, [&](float a, float e, float f) {
        const Vector2 span = dv * (1 - bT - bB) * f, r1 = rows[1];
        out.Quad({{x0, y1 + a}, {x1, y1 + a}, {x0, y1 + e}, {x1, y1 + e}},
                 {r1, r1 + du * bL, r1 + span, r1 + du * bL + span});
        out.Quad({{x2, y1 + a}, {x3, y1 + a}, {x2, y1 + e}, {x3, y1 + e}},
                 {r1 + du * (1 - bR), r1 + du, r1 + du * (1 - bR) + span, r1 + du + span});
    });

    // The bounds above already include the scale; the vertices get it here, once.
    for (Vector3& p : v) p *= scale;
    vertices = std::move(v);
    uvs = std::move(t);
    indices = std::move(idx);
    return true;
}

// The list grows when too short but is not cut, and entries outside the written range are kept.
// With offset 54 and vStart 16 it must hold 108 entries, and the first three written are 16, 20,
// 17.
void SlicedRepeatSprite::SetSlicedSpriteIndices(std::vector<int>& indices, int offset, int vStart,
                                                const SpriteDefinition& def, bool borderOnly) {
    static constexpr int kNineSlice[54] = {0, 4,  1,  1,  4,  5,  1,  5,  2,  2,  5,  6,  2, 6,  3, 3, 6,  7,
                                           4, 8,  5,  5,  8,  9,  6,  10, 7,  7,  10, 11, 8, 12, 9, 9, 12, 13,
                                           9, 13, 10, 10, 13, 14, 10, 14, 11, 11, 14, 15, 5, 9,  6, 6, 9,  10};
    if (def.positions.size() != 4 || offset < 0) return;
    const int count = borderOnly ? 48 : 54;
    if (indices.size() < static_cast<size_t>(offset + count)) indices.resize(static_cast<size_t>(offset + count));
    for (int k = 0; k < count; ++k) indices[static_cast<size_t>(offset + k)] = kNineSlice[k] + vStart;
}

// On failure the arrays and bounds keep their earlier values, so callers must return without
// pushing anything.
bool SlicedRepeatSprite::SetGeometry() {
    const SpriteDefinition* def = CurrentSprite();
    float offsetZ = 0, extentZ = 0.5f;
    ColliderDepth(offsetZ, extentZ);
    if (def && SetSlicedRepeatSpriteGeom(meshVertices, meshUvs, meshIndices, 0, boundsCenter, boundsExtents, *def,
                                         scale_, _dimensions, {borderLeft, borderBottom}, {borderRight, borderTop},
                                         _anchor, _borderOnly, offsetZ, extentZ))
        return true;
    Log::Error("SlicedRepeatSprite '" + gameObject().HierarchyPath() + "': sprite '" +
               (def ? def->name : std::string("?")) + "' has fewer than three corners; the frame is not rebuilt");
    return false;
}

void SlicedRepeatSprite::Build() {
    if (!CurrentSprite()) return;  // no collection yet
    if (legacyMode) PermanentUpgradeLegacyMode();
    // Placeholder arrays of matching length: if SetGeometry fails, vertices and colours still
    // agree in count.
    meshUvs.assign(16, Vector2(0.0f));
    meshVertices.assign(16, Vector3(0.0f));
    meshColors.assign(16, Color32());
    meshNormals.clear();
    meshTangents.clear();
    if (!SetGeometry()) return;
    // Only now is the real vertex count known, and the colours must match it before the mesh is
    // committed.
    meshColors.assign(meshVertices.size(), Color32());
    SetColors(meshColors);
    CommitMesh(meshVertices, meshUvs, meshColors, meshIndices);
    UpdateCollider();
    UpdateMaterial();
}

void SlicedRepeatSprite::UpdateGeometryImpl() {
    if (meshVertices.empty() || !mesh_) {
        Build();
        return;
    }
    if (!SetGeometry()) return;
    // The new vertices are already in place here, while the colours still have the old count.
    // Equal counts need no new triangles even if the tiles moved between axes: 5 across and 3 up,
    // or 4 and 4, both give 80 vertices, and the quads are indexed in sequence.
    if (meshVertices.size() != meshColors.size()) {
        Build();
        return;
    }
    PushToMesh(false, true);
    UpdateCollider();
}

void SlicedRepeatSprite::UpdateColorsImpl() {
    if (meshColors.empty() || meshColors.size() != meshVertices.size() || !mesh_) {
        Build();
        return;
    }
    SetColors(meshColors);
    mesh_->colors32 = meshColors;
    mesh_->MarkChanged();
}

// Triangles come out of the same pass as the vertices, so the whole geometry is run again although
// only the triangle list is handed to the mesh.
void SlicedRepeatSprite::UpdateIndices() {
    if (!mesh_) return;
    if (!SetGeometry()) return;
    mesh_->triangles = meshIndices;
    mesh_->MarkChanged();
}

}  // namespace mz
