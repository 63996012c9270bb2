// The fixed-count members of the sliced family: the border ring and the opaque centre,
// the reverse-sliced sprite and the sliced sprite with an outer ring, array by array.

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "sprites/EdgesSprite.h"
#include "sprites/OpaqueSprite.h"
#include "sprites/ReverseSlicedSprite.h"
#include "sprites/SlicedSpriteEdge.h"
#include "tests/sprites/SpritesTestSupport.h"

namespace mz {
namespace {

using V3 = Vector3;
using V2 = Vector2;
using A = SpriteBase::Anchor;

// Sprite ids in the fixture's collection. The natural sizes matter for the numbers below: kWide is
// 100 x 60, kBox40 is 40 x 40 and kMid is 80 x 40.
constexpr int kWide = 4, kBox40 = 5, kMid = 6;

// The 4 x 4 grid of these columns and rows, row by row from the bottom.
std::vector<V3> Grid(const std::vector<float>& xs, const std::vector<float>& ys) {
    std::vector<V3> out;
    // Columns run fastest, so with four columns the vertex at row r and column c has index 4 * r +
    // c: row 1, column 2 is vertex 6.
    for (float y : ys)
        for (float x : xs) out.push_back({x, y, 0});
    return out;
}

// Checks a block of 4-column vertices that starts at index first. Each fraction pair goes through
// the definition's UvAt, so the expectation holds wherever the sprite lies in its texture. The
// fractions need not ascend, which the mirrored outer ring relies on.
void ExpectUvFractions(const Mesh& m, size_t first, const std::vector<float>& fu, const std::vector<float>& fv,
                       const SpriteDefinition& def) {
    for (size_t r = 0; r < fv.size(); ++r)
        for (size_t c = 0; c < fu.size(); ++c) {
            const V2 want = def.UvAt(fu[c], fv[r]), got = m.uv[first + 4 * r + c];
            EXPECT_NEAR(got.x, want.x, 1e-6f) << "uv " << first + 4 * r + c;
            EXPECT_NEAR(got.y, want.y, 1e-6f) << "uv " << first + 4 * r + c;
        }
}

class FixedSlicedSprites : public test::SpritesFixture {};

TEST_F(FixedSlicedSprites, RingAndCentreSplitTheSpriteAtItsNaturalSize) {
    struct Case {
        A anchor;
        V3 shift, boundsCenter;
    };
    for (const Case c : {Case{A::MiddleCenter, {0, 0, 0}, {0, 0, 0}}, Case{A::LowerLeft, {50, 30, 0}, {50, 30, 0}}}) {
        auto* edges = Make<EdgesSprite>(kWide, "edges");
        auto* centre = Make<OpaqueSprite>(kWide, "centre");
        edges->SetAnchor(c.anchor);
        centre->SetAnchor(c.anchor);
        const Mesh& e = *edges->mesh();
        // The borders are 0.2 of the sprite: 20 of 100 across and 12 of 60 up, so the inner lines
        // lie at -50 + 20 = -30 and -30 + 12 = -18. The lower left anchor moves everything by half
        // the size, which puts the corner on the origin.
        std::vector<V3> grid = Grid({-50, -30, 30, 50}, {-30, -18, 18, 30});
        for (V3& v : grid) v += c.shift;
        EXPECT_EQ(e.vertices, grid);
        ExpectUvFractions(e, 0, {0, 0.2f, 0.8f, 1}, {0, 0.2f, 0.8f, 1}, *frames()->Get(kWide));
        // clang-format off
        EXPECT_EQ(e.triangles, std::vector<int>({0, 4, 1, 1, 4, 5,  1, 5, 2, 2, 5, 6,  2, 6, 3, 3, 6, 7,
                                                 4, 8, 5, 5, 8, 9,  6, 10, 7, 7, 10, 11,
                                                 8, 12, 9, 9, 12, 13,  9, 13, 10, 10, 13, 14,  10, 14, 11, 11, 14, 15}));
        // clang-format on
        const Mesh& o = *centre->mesh();
        // Vertices 5, 6, 9 and 10 are the inner corners of the grid, and theirs is the one cell
        // the ring's 48 indices leave out. With equal positions and texture coordinates the centre
        // fills that hole without a seam.
        EXPECT_EQ(o.vertices, std::vector<V3>({grid[5], grid[6], grid[9], grid[10]}));
        EXPECT_EQ(o.uv, std::vector<V2>({e.uv[5], e.uv[6], e.uv[9], e.uv[10]}));
        EXPECT_EQ(o.triangles, std::vector<int>({0, 2, 1, 1, 2, 3}));
        // Both report the bounds of the whole sprite, even the centre, whose vertices cover only
        // 60 x 36 of it.
        for (FrameSprite* s : {static_cast<FrameSprite*>(edges), static_cast<FrameSprite*>(centre)}) {
            EXPECT_EQ(s->BoundsCenter(), c.boundsCenter);
            EXPECT_EQ(s->BoundsExtents(), V3(50, 30, 0.5f));
        }
    }
}

TEST_F(FixedSlicedSprites, ZeroBordersGiveTheCentreTheWholeSpriteAndCrossedBordersTurnItOver) {
    auto* centre = Make<OpaqueSprite>(kWide);
    centre->SetBorder(0, 0, 0, 0);
    EXPECT_EQ(centre->mesh()->vertices, std::vector<V3>({{0, 0, 0}, {100, 0, 0}, {0, 60, 0}, {100, 60, 0}}));
    // The left border puts vertex 0 at 70 and the right one puts vertex 1 at 100 - 60 = 40, so the
    // quad is turned over in x.
    centre->SetBorder(0.7f, 0.2f, 0.6f, 0.2f);
    EXPECT_GT(centre->mesh()->vertices[0].x, centre->mesh()->vertices[1].x);  // not clamped
}

TEST_F(FixedSlicedSprites, TheCentreDrawsOpaqueFromItsOwnCopyUntilTheSpriteChanges) {
    auto* a = Make<OpaqueSprite>(kWide, "a");
    // Two sprites of one definition, to show that each has its own material and does not share one
    // opaque copy.
    auto* b = Make<OpaqueSprite>(kWide, "b");
    const Material* shared = frames()->Get(kWide)->material.get();
    for (OpaqueSprite* s : {a, b}) {
        const auto& mat = s->meshRenderer().sharedMaterial();
        EXPECT_NE(mat.get(), shared);
        EXPECT_EQ(mat->shader(), Shader::Find("Unlit/Texture"));
    }
    EXPECT_NE(a->meshRenderer().sharedMaterial(), b->meshRenderer().sharedMaterial());
    // The definition's material keeps its transparent shader, so other sprites that draw with it
    // are not affected by the opaque ones.
    EXPECT_EQ(shared->shader(), Shader::Find("Unlit/Transparent Colored"));
    a->SetSpriteId(kBox40);
    EXPECT_EQ(a->meshRenderer().sharedMaterial().get(), frames()->Get(kBox40)->material.get());
}

TEST_F(FixedSlicedSprites, DefinitionsThatAreNoPlainQuadDrawNothing) {
    // The definitions are edited before the sprites are made, because the sprites build their
    // meshes from them on creation.
    EditDefinition(kWide).positions.push_back({0, 0, 0});  // five corners
    EditDefinition(kBox40).complexGeometry = true;
    auto* e = Make<EdgesSprite>(kWide);
    auto* o = Make<OpaqueSprite>(kWide);
    auto* r = Make<ReverseSlicedSprite>(kWide);
    auto* s = Make<SlicedSpriteEdge>(kWide);
    for (FrameSprite* f : {static_cast<FrameSprite*>(e), static_cast<FrameSprite*>(o), static_cast<FrameSprite*>(r),
                           static_cast<FrameSprite*>(s)}) {
        for (const V3& v : f->mesh()->vertices) EXPECT_EQ(v, V3(0, 0, 0));
        EXPECT_EQ(f->BoundsExtents().x, 0);
    }
    // The opaque centre is left out here because its index list does not depend on the definition.
    for (FrameSprite* f : {static_cast<FrameSprite*>(e), static_cast<FrameSprite*>(r), static_cast<FrameSprite*>(s)})
        for (int i : f->mesh()->triangles) EXPECT_EQ(i, 0);
    // The array keeps its full size, eight cells of six indices. With every index 0 the triangles
    // have no area and draw nothing.
    EXPECT_EQ(e->mesh()->triangles.size(), 48u);
    EXPECT_EQ(o->mesh()->triangles, std::vector<int>({0, 2, 1, 1, 2, 3}));  // fixed, over coincident corners
    // Four corners marked complex: bounds as usual, vertices at the origin.
    auto* complex = Make<EdgesSprite>(kBox40);
    for (const V3& v : complex->mesh()->vertices) EXPECT_EQ(v, V3(0, 0, 0));
    EXPECT_EQ(complex->BoundsExtents(), V3(20, 20, 0.5f));
}

TEST_F(FixedSlicedSprites, NormalsAreBlendedFromTheFirstAndLastVertex) {
    SpriteDefinition& def = EditDefinition(kWide);
    // All four corners carry the same vector, so a blend of the first and the last gives that
    // vector again and one value can be expected for the whole array.
    def.normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
    def.tangents = {{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}};
    auto* e = Make<EdgesSprite>(kWide);
    auto* o = Make<OpaqueSprite>(kWide);
    auto* s = Make<SlicedSpriteEdge>(kWide);
    EXPECT_EQ(e->mesh()->normals, std::vector<V3>(16, V3(0, 0, -1)));
    EXPECT_EQ(e->mesh()->tangents, std::vector<Vector4>(16, Vector4(1, 0, 0, 1)));
    EXPECT_EQ(o->mesh()->normals, std::vector<V3>(4, V3(0, 0, -1)));
    EXPECT_EQ(s->mesh()->normals, std::vector<V3>(32, V3(0, 0, 0)));  // sized, never filled
}

TEST_F(FixedSlicedSprites, ReverseSlicedCentreKeepsItsSizeAndTheBandsStretch) {
    auto* r = Make<ReverseSlicedSprite>(0);  // 100 x 100
    r->SetDimensions({200, 100});
    const Mesh& m = *r->mesh();
    // The centre stays 50 x 50 in the middle: (200 - 50) / 2 = 75 across and (100 - 50) / 2 = 25
    // up. Its texture share is still 50 of the natural 100, so the fractions stay at 0.25 and 0.75
    // while the side bands stretch.
    EXPECT_EQ(m.vertices, Grid({0, 75, 125, 200}, {0, 25, 75, 100}));
    ExpectUvFractions(m, 0, {0, 0.25f, 0.75f, 1}, {0, 0.25f, 0.75f, 1}, *frames()->Get(0));
    EXPECT_EQ(m.triangles.size(), 54u);
    // The centre cell comes last of the nine, after the 48 indices of the border cells.
    EXPECT_EQ(std::vector<int>(m.triangles.end() - 6, m.triangles.end()), std::vector<int>({5, 9, 6, 6, 9, 10}));
    EXPECT_EQ(r->BoundsCenter(), V3(100, 50, 0));
    EXPECT_EQ(r->BoundsExtents(), V3(100, 50, 0.5f));

    const std::uint64_t version = r->mesh()->version();
    r->SetCenterDimensions({50, 50});
    // 50 x 50 is what the centre already measures, so the mesh is not rebuilt.
    EXPECT_EQ(r->mesh()->version(), version);

    r->SetCenterDimensions({200, 100});  // the whole mesh is the centre
    // The bands have shrunk to nothing, so the inner corners fall on the outer ones.
    EXPECT_EQ(r->mesh()->vertices[5], r->mesh()->vertices[0]);
    EXPECT_EQ(r->mesh()->vertices[10], r->mesh()->vertices[15]);

    r->SetDimensions({201, 101});
    r->SetAnchor(A::MiddleCenter);
    // Half of 201 x 101 would be 100.5 and 50.5. The centred offset drops the fraction and the
    // corner lands on whole units.
    EXPECT_EQ(r->mesh()->vertices[0], V3(-100, -50, 0));

    auto* mid = Make<ReverseSlicedSprite>(kMid);  // 80 x 40
    mid->SetCenterDimensions({20, 20});
    // The fractions come from the natural size: (80 - 20) / 2 / 80 = 0.375 across and (40 - 20) /
    // 2 / 40 = 0.25 up.
    ExpectUvFractions(*mid->mesh(), 0, {0, 0.375f, 0.625f, 1}, {0, 0.25f, 0.75f, 1}, *frames()->Get(kMid));
}

TEST_F(FixedSlicedSprites, OuterRingContinuesTheFrameMirrored) {
    for (const A anchor : {A::LowerLeft, A::MiddleCenter}) {
        auto* s = Make<SlicedSpriteEdge>(kBox40);
        s->SetBorder(0.25f, 0.25f, 0.25f, 0.25f);
        s->SetDimensions({100, 60});
        s->SetDimensionsEdge({20, 10});
        s->SetAnchor(anchor);
        // The anchor measures the nine-cell area of 100 x 60 alone. The ring hangs outside it and
        // does not move the pivot.
        const V3 shift = anchor == A::LowerLeft ? V3(0) : V3(-50, -30, 0);
        const Mesh& m = *s->mesh();
        // A border is a fraction of the natural size and not of the dimensions: 0.25 of 40 gives
        // 10 on each side, whatever the frame measures.
        std::vector<V3> want = Grid({0, 10, 90, 100}, {0, 10, 50, 60});
        const std::vector<V3> ring = Grid({-20, 0, 100, 120}, {-10, 0, 60, 70});
        want.insert(want.end(), ring.begin(), ring.end());
        for (V3& v : want) v += shift;
        EXPECT_EQ(m.vertices, want);
        const SpriteDefinition& def = *frames()->Get(kBox40);
        ExpectUvFractions(m, 0, {0, 0.25f, 0.75f, 1}, {0, 0.25f, 0.75f, 1}, def);
        ExpectUvFractions(m, 16, {0.125f, 0, 1, 0.875f}, {0.125f, 0, 1, 0.875f}, def);
        EXPECT_EQ(s->BoundsCenter(), anchor == A::LowerLeft ? V3(50, 30, 0) : V3(0, 0, 0));
        // The ring counts in the bounds: (100 + 2 * 20) / 2 = 70 and (60 + 2 * 10) / 2 = 40.
        EXPECT_EQ(s->BoundsExtents(), V3(70, 40, 0.5f));
        EXPECT_EQ(m.triangles.size(), 102u);
        // The ring's 48 indices follow the 54 of the nine cells. Its inner corners reuse the
        // frame's own vertices: index 0 stands where ring vertex 21 lies, at the frame's lower
        // left corner.
        EXPECT_EQ(std::vector<int>(m.triangles.begin() + 54, m.triangles.begin() + 60),
                  std::vector<int>({16, 20, 17, 17, 20, 0}));
        EXPECT_EQ(m.colors32.size(), 32u);
    }
}

TEST_F(FixedSlicedSprites, OuterRingTrianglesFollowBorderOnlyThroughEveryGeometryUpdate) {
    auto* s = Make<SlicedSpriteEdge>(kBox40);
    s->SetBorderOnly(true);
    ASSERT_EQ(s->mesh()->triangles.size(), 96u);
    EXPECT_EQ(std::vector<int>(s->mesh()->triangles.begin() + 48, s->mesh()->triangles.begin() + 54),
              std::vector<int>({16, 20, 17, 17, 20, 0}));  // the ring follows the border cells
    // Each of these setters updates the geometry, and none may bring back the centre cell: the
    // count stays at 48 for the border plus 48 for the ring.
    s->SetDimensions({300, 200});
    s->SetAnchor(A::UpperRight);
    s->SetBorder(0.1f, 0.1f, 0.1f, 0.1f);
    EXPECT_EQ(s->mesh()->triangles.size(), 96u);
    s->SetBorderOnly(false);
    EXPECT_EQ(s->mesh()->triangles.size(), 102u);
    s->SetDimensionsEdge({0, 0});
    EXPECT_EQ(s->BoundsExtents(), V3(150, 100, 0.5f));  // the nine-cell area alone
}

TEST_F(FixedSlicedSprites, RingColourFillCoversOnlyItsRange) {
    std::vector<Color32> colors(6, Color32(0, 0, 0, 0));
    // Start 2 and count 3 cover indices 2 to 4. The last argument multiplies the colour by its
    // alpha: 1 * 0.5 * 255 = 127.5, truncated to 127.
    SlicedSpriteEdge::SetSpriteColorsEdge(colors, 2, 3, {1, 1, 1, 0.5f}, true);
    EXPECT_EQ(colors[1], Color32(0, 0, 0, 0));
    EXPECT_EQ(colors[2], Color32(127, 127, 127, 127));
    EXPECT_EQ(colors[4], Color32(127, 127, 127, 127));
    EXPECT_EQ(colors[5], Color32(0, 0, 0, 0));
    SlicedSpriteEdge::SetSpriteColorsEdge(colors, 4, 10, {1, 0, 0, 1}, false);  // past the end: cut
    EXPECT_EQ(colors[5], Color32(255, 0, 0, 255));
}

}  // namespace
}  // namespace mz
