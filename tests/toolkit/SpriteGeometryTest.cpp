// The mesh arrays each kind of sprite builds, compared exactly.

#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/toolkit/BoxCollider.h"
#include "engine/toolkit/ClippedSprite.h"
#include "engine/toolkit/SlicedSprite.h"
#include "engine/toolkit/Sprite.h"
#include "engine/toolkit/TiledSprite.h"
#include "tests/toolkit/ToolkitTestSupport.h"

namespace mz {
namespace {

using Anchor = SpriteBase::Anchor;

// Builds sprites of several kinds from a small test atlas and compares their vertices, uvs,
// colours, triangles and colliders with numbers worked out by hand. A test creates a component,
// gives it a collection and sprite, calls setters, then reads mesh(). The world is not stepped in
// between, so mesh() must already be current when it is read after a setter. Most expected values
// are exact binary fractions, which is why floats can be compared with plain equality.
class SpriteGeometryTest : public test::ToolkitFixture {
protected:
    // The collection is set last, on a component already attached to its object, so the returned
    // sprite has its mesh and later setters act on a live one.
    template <class T>
    T* Make(const char* sprite) {
        GameObject* o = world.CreateObject(sprite);
        T* s = o->template AddComponent<T>();
        s->SetCollection(Atlas(), Atlas()->GetSpriteIdByName(sprite));
        return s;
    }
};

// Corners run lower left, lower right, upper left, upper right. Both triangles share the diagonal
// 0-3 and wind the same way.
const std::vector<int> kQuad = {0, 3, 1, 0, 2, 3};

TEST_F(SpriteGeometryTest, PlainSpriteIsTheDefinitionTimesScaleOnTheObjectsFilter) {
    Sprite* s = Make<Sprite>("box");
    const Mesh& m = *s->mesh();
    EXPECT_EQ(m.vertices, Atlas()->Get(0)->positions);
    EXPECT_EQ(m.uv, Atlas()->Get(0)->uvs);
    EXPECT_EQ(m.triangles, kQuad);
    EXPECT_EQ(m.colors32, std::vector<Color32>(4, Color32(255, 255, 255, 255)));
    // The filter must hold the very mesh the sprite owns, not an equal copy, or later rebuilds
    // would not show.
    EXPECT_EQ(s->gameObject().GetComponent<MeshFilter>()->sharedMesh().get(), s->mesh());
    EXPECT_EQ(s->gameObject().GetComponent<MeshRenderer>()->sharedMaterial(), Atlas()->material());

    // Box corners lie at 8 from the origin, so scale (2, 3) puts them at 16 and 24. Scaling leaves
    // the uvs alone.
    s->SetScale({2, 3, 1});
    EXPECT_EQ(s->mesh()->vertices, (std::vector<Vector3>{{-16, -24, 0}, {16, -24, 0}, {-16, 24, 0}, {16, 24, 0}}));
    EXPECT_EQ(s->mesh()->uv, Atlas()->Get(0)->uvs);
}

TEST_F(SpriteGeometryTest, SpriteChangeRebuildsUvsAndNotifies) {
    Sprite* s = Make<Sprite>("box");
    int notified = 0;
    s->spriteChanged = [&](SpriteBase&) { ++notified; };
    EXPECT_TRUE(s->SetSprite("trimmed"));
    EXPECT_EQ(s->mesh()->vertices, Atlas()->Get(2)->positions);
    EXPECT_EQ(s->mesh()->uv, Atlas()->Get(2)->uvs);
    EXPECT_EQ(notified, 1);
    s->SetSpriteId(2);  // unchanged: nothing happens
    EXPECT_EQ(notified, 1);
    // An id out of range moves to the last sprite, while an unknown name below returns false, logs
    // the name and keeps the current sprite.
    s->SetSpriteId(99);  // clamped into the collection
    EXPECT_EQ(s->spriteId(), 4);
    EXPECT_FALSE(s->SetSprite("nope"));
    EXPECT_EQ(s->spriteId(), 4);
    EXPECT_TRUE(log.Problem("'nope'"));
}

TEST_F(SpriteGeometryTest, ColourChangeRewritesOnlyTheVertexColoursTruncatingTo8Bits) {
    Sprite* s = Make<Sprite>("box");
    const std::uint64_t before = s->mesh()->version();
    s->SetColor({1, 0.5f, 0, 0.25f});
    EXPECT_GT(s->mesh()->version(), before);
    // 0.5 x 255 = 127.5 becomes 127 and 0.25 x 255 = 63.75 becomes 63; rounding to nearest would
    // give 128 and 64.
    EXPECT_EQ(s->mesh()->colors32, std::vector<Color32>(4, Color32(255, 127, 0, 63)));
    EXPECT_EQ(s->mesh()->vertices, Atlas()->Get(0)->positions);
}

TEST_F(SpriteGeometryTest, RenderLayerMovesTheBoundsCentreTowardTheCamera) {
    Sprite* s = Make<Sprite>("box");
    s->SetRenderLayer(3);
    // Three layers at 0.01 each, toward negative z. Only the centre moves: the size stays 16 x 16
    // with no depth.
    EXPECT_FLOAT_EQ(s->mesh()->bounds().center.z, -0.03f);
    EXPECT_EQ(s->mesh()->bounds().size(), Vector3(16, 16, 0));
}

TEST_F(SpriteGeometryTest, PlainSpriteColliderFitsTheUntrimmedSpriteAndKeepsItsDepth) {
    GameObject* o = world.CreateObject("o");
    auto* box = o->AddComponent<BoxCollider>();
    // Depth 7 and centre z 2 are values a flat sprite could not produce, so finding them
    // afterwards shows that the fit leaves z alone.
    box->SetSize({1, 1, 7});
    box->SetCenter({0, 0, 2});
    auto* s = o->AddComponent<Sprite>();
    s->SetCreateBoxCollider(true);
    s->SetCollection(Atlas(), 2);
    s->SetScale({2, 1, 1});
    // The untrimmed sprite is 16 x 16, so x scale 2 gives 32 x 16, although the trimmed mesh
    // itself is smaller.
    EXPECT_EQ(box->size(), Vector3(32, 16, 7));
    EXPECT_EQ(box->center(), Vector3(0, 0, 2));
}

TEST_F(SpriteGeometryTest, SlicedSpriteKeepsBordersAndStretchesTheMiddle) {
    auto* s = Make<SlicedSprite>("frame");
    s->SetDimensions({64, 32});
    const Mesh& m = *s->mesh();
    // The frame is 32 x 16 pixels with 4 pixel borders. At 64 x 32 the inner lines stand at 4 and
    // 64 - 4 = 60 across, 4 and 28 up. In the uvs 4 pixels are 0.0625, so u runs 0.25, 0.3125,
    // 0.6875, 0.75.
    const float xs[4] = {0, 4, 60, 64}, ys[4] = {0, 4, 28, 32};
    const float us[4] = {0.25f, 0.3125f, 0.6875f, 0.75f}, vs[4] = {0.75f, 0.8125f, 0.9375f, 1.0f};
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    // Vertices go row by row from the bottom, so the one at column i, row j has index j x 4 + i.
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            vertices.push_back({xs[i], ys[j], 0});
            uvs.push_back({us[i], vs[j]});
        }
    EXPECT_EQ(m.vertices, vertices);
    EXPECT_EQ(m.uv, uvs);
    // Nine cells of two triangles make 54 indices. The centre is the fifth cell, so its six
    // indices start at 4 x 6 = 24.
    ASSERT_EQ(m.triangles.size(), 54u);
    // The centre cell: vertices 5, 6, 9, 10.
    EXPECT_EQ(std::vector<int>(m.triangles.begin() + 24, m.triangles.begin() + 30),
              (std::vector<int>{5, 10, 6, 5, 9, 10}));
    EXPECT_EQ(m.colors32.size(), 16u);
}

TEST_F(SpriteGeometryTest, SlicedSpriteBorderOnlyLeavesOutTheCentreCell) {
    auto* s = Make<SlicedSprite>("frame");
    s->SetBorderOnly(true);
    const auto& t = s->mesh()->triangles;
    ASSERT_EQ(t.size(), 48u);
    // The first index of a cell is its lower left vertex, so looking at every sixth index is
    // enough to identify the cells.
    for (size_t k = 0; k < t.size(); k += 6) EXPECT_NE(t[k], 5) << "cell starting at vertex 5 is the centre";
}

TEST_F(SpriteGeometryTest, SlicedSpriteBordersWiderThanTheSpriteShrinkInProportion) {
    auto* s = Make<SlicedSprite>("frame");
    // The two 4 pixel borders need 8 but only 6 are there, so each shrinks to 4 x 6 / 8 = 3 and
    // the middle column gets no width.
    s->SetDimensions({6, 32});
    const auto& v = s->mesh()->vertices;
    EXPECT_EQ(v[0].x, 0);
    EXPECT_EQ(v[1].x, 3);
    EXPECT_EQ(v[2].x, 3);
    EXPECT_EQ(v[3].x, 6);
    EXPECT_EQ(s->mesh()->uv[1].x, 0.3125f);  // the uvs keep the sprite's border
}

TEST_F(SpriteGeometryTest, SlicedSpriteOwnBordersReplaceTheSpritesAndScaleApplies) {
    auto* s = Make<SlicedSprite>("frame");
    s->SetDimensions({40, 20});
    // Borders are given as fractions of the sprite's own 32 x 16 pixels, not of the dimensions,
    // and borderLeft() returns the fraction unchanged.
    s->SetBorder(0.25f, 0.5f, 0.25f, 0);  // left, bottom, right, top
    s->SetScale({2, 1, 1});
    const auto& v = s->mesh()->vertices;
    EXPECT_EQ(v[1], Vector3(16, 0, 0));  // 0.25 x 32 pixels, times 2
    EXPECT_EQ(v[2], Vector3(64, 0, 0));  // (40 - 8) x 2
    EXPECT_EQ(v[4], Vector3(0, 8, 0));   // 0.5 x 16
    EXPECT_EQ(v[8], Vector3(0, 20, 0));  // top border 0
    EXPECT_EQ(s->borderLeft(), 0.25f);
}

TEST_F(SpriteGeometryTest, SlicedSpriteColliderFollowsDimensionsAnchorAndScale) {
    GameObject* o = world.CreateObject("o");
    auto* box = o->AddComponent<BoxCollider>();
    auto* s = o->AddComponent<SlicedSprite>();
    s->SetCreateBoxCollider(true);
    s->SetCollection(Atlas(), 1);
    s->SetAnchor(Anchor::MiddleCenter);
    s->SetDimensions({100, 40});
    EXPECT_EQ(box->size(), Vector3(100, 40, 1));
    EXPECT_EQ(box->center(), Vector3(0, 0, 0));
    s->SetAnchor(Anchor::LowerLeft);
    // The collider's centre follows the anchor: with the lower left corner at the origin it lies
    // at half the dimensions, (50, 20).
    EXPECT_EQ(box->center(), Vector3(50, 20, 0));
}

// An anchor and the place where the mesh's lower left vertex must then land.
struct AnchorCase {
    Anchor anchor;
    Vector3 firstVertex;
};

class SlicedSpriteAnchor : public SpriteGeometryTest, public ::testing::WithParamInterface<AnchorCase> {};

// Offsets are whole pixels truncated toward zero: 51 x 31 pixels.
TEST_P(SlicedSpriteAnchor, PlacesTheAnchorPointAtTheOriginInWholePixels) {
    auto* s = Make<SlicedSprite>("frame");
    // Odd sizes expose the rounding: half of 51 is 25.5 and half of 31 is 15.5, which give offsets
    // of -25 and -15.
    s->SetDimensions({51, 31});
    s->SetAnchor(GetParam().anchor);
    EXPECT_EQ(s->mesh()->vertices[0], GetParam().firstVertex);
    // Vertex 15 is the upper right corner of the grid; its distance from vertex 0 shows that
    // anchoring shifts the mesh without resizing it.
    EXPECT_EQ(s->mesh()->vertices[15] - s->mesh()->vertices[0], Vector3(51, 31, 0));
}

// The last case passes a value outside the enum, which must behave like LowerLeft.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlicedSpriteAnchor,
    ::testing::Values(AnchorCase{Anchor::LowerLeft, {0, 0, 0}}, AnchorCase{Anchor::LowerCenter, {-25, 0, 0}},
                      AnchorCase{Anchor::LowerRight, {-51, 0, 0}}, AnchorCase{Anchor::MiddleLeft, {0, -15, 0}},
                      AnchorCase{Anchor::MiddleCenter, {-25, -15, 0}}, AnchorCase{Anchor::UpperRight, {-51, -31, 0}},
                      AnchorCase{static_cast<Anchor>(12), {0, 0, 0}}));

TEST_F(SpriteGeometryTest, TiledSpriteRepeatsAtNaturalSizeAndCutsTheLastTiles) {
    auto* s = Make<TiledSprite>("tile");  // 16 x 8 pixels at u 0.75..1, v 0.875..1
    s->SetDimensions({40, 12});
    const Mesh& m = *s->mesh();
    // 40 / 16 = 2.5 needs three columns and 12 / 8 = 1.5 two rows. Tiles share no vertices, so 6 x
    // 4 = 24.
    ASSERT_EQ(m.vertices.size(), 24u);  // 3 columns x 2 rows
    // Row 0, column 2: cut to 8 pixels wide.
    EXPECT_EQ(std::vector<Vector3>(m.vertices.begin() + 8, m.vertices.begin() + 12),
              (std::vector<Vector3>{{32, 0, 0}, {40, 0, 0}, {32, 8, 0}, {40, 8, 0}}));
    EXPECT_EQ(std::vector<Vector2>(m.uv.begin() + 8, m.uv.begin() + 12),
              (std::vector<Vector2>{{0.75f, 0.875f}, {0.875f, 0.875f}, {0.75f, 1}, {0.875f, 1}}));
    // Row 1, column 2: cut in both directions.
    EXPECT_EQ(std::vector<Vector3>(m.vertices.begin() + 20, m.vertices.begin() + 24),
              (std::vector<Vector3>{{32, 8, 0}, {40, 8, 0}, {32, 12, 0}, {40, 12, 0}}));
    // The top row shows 4 of 8 pixels, so v ends at 0.875 + 0.125 / 2 = 0.9375. Cutting the uvs
    // with the vertices keeps the last tile from being squeezed.
    EXPECT_EQ(m.uv[23], Vector2(0.875f, 0.9375f));
    EXPECT_EQ(std::vector<int>(m.triangles.begin() + 30, m.triangles.end()),
              (std::vector<int>{20, 23, 21, 20, 22, 23}));
}

TEST_F(SpriteGeometryTest, TiledSpriteOfZeroSizeHasAnEmptyMesh) {
    auto* s = Make<TiledSprite>("tile");
    // One zero side is enough. The mesh object still exists, only its arrays are empty.
    s->SetDimensions({0, 12});
    EXPECT_TRUE(s->mesh()->vertices.empty());
    EXPECT_TRUE(s->mesh()->triangles.empty());
}

TEST_F(SpriteGeometryTest, ClippedSpriteCutsVerticesAndUvsAlike) {
    auto* s = Make<ClippedSprite>("box");  // -8..8, u 0..0.25, v 0.75..1
    // The rectangle is x, y, width and height as fractions of the sprite: x runs from -8 + 0.25 x
    // 16 = -4 to -4 + 0.5 x 16 = 4, and u from 0.0625 to 0.1875.
    s->SetClipRect({0.25f, 0, 0.5f, 1});
    EXPECT_EQ(s->mesh()->vertices, (std::vector<Vector3>{{-4, -8, 0}, {4, -8, 0}, {-4, 8, 0}, {4, 8, 0}}));
    EXPECT_EQ(s->mesh()->uv, (std::vector<Vector2>{{0.0625f, 0.75f}, {0.1875f, 0.75f}, {0.0625f, 1}, {0.1875f, 1}}));
    // Edges past the sprite are clamped.
    s->SetClipRect({0.5f, 0.5f, 2, 2});
    EXPECT_EQ(s->mesh()->vertices, (std::vector<Vector3>{{0, 0, 0}, {8, 0, 0}, {0, 8, 0}, {8, 8, 0}}));
    EXPECT_EQ(s->mesh()->triangles, kQuad);
}

TEST_F(SpriteGeometryTest, ASpriteWithoutCollectionBuildsNothingUntilItGetsOne) {
    GameObject* o = world.CreateObject("o");
    auto* s = o->AddComponent<Sprite>();
    EXPECT_EQ(s->mesh(), nullptr);
    // The colour is set while there is no mesh to write it to, so the component must keep it and
    // apply it at the first build.
    s->SetColor({1, 0, 0, 1});
    EXPECT_EQ(s->mesh(), nullptr);
    s->SetCollection(Atlas(), 0);
    ASSERT_NE(s->mesh(), nullptr);
    EXPECT_EQ(s->mesh()->colors32[0], Color32(255, 0, 0, 255));
}

TEST_F(SpriteGeometryTest, ACloneBuildsItsOwnMesh) {
    Sprite* s = Make<Sprite>("box");
    GameObject* copy = world.Instantiate(s->gameObject());
    auto* c = copy->GetComponent<Sprite>();
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->mesh(), nullptr);
    // If the clone shared the mesh, recolouring it below would blacken the source sprite too.
    EXPECT_NE(c->mesh(), s->mesh());
    EXPECT_EQ(copy->GetComponent<MeshFilter>()->sharedMesh().get(), c->mesh());
    c->SetColor({0, 0, 0, 1});
    EXPECT_EQ(s->mesh()->colors32[0], Color32(255, 255, 255, 255));
}

}  // namespace
}  // namespace mz
