/*
 * Builds sliced frames through the shared sprite fixture and compares their meshes with numbers
 * worked out by hand. The expected layout has a fixed order: 16 vertices of a 4 x 4 grid, then 8
 * for each tile across (its bottom and top copy), then 8 for each tile up (its left and right
 * copy). Triangles follow the same order: four corners, the centre unless it is dropped, then 12
 * indices per tile. Most tests set borders, size, anchor or colour and read the mesh again; the
 * last ones feed in edited definitions, call the index writer directly and load a scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/ComponentRegistry.h"
#include "engine/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/SdlRenderBackend.h"
#include "sprites/SlicedRepeatSprite.h"
#include "sprites/SpritesComponents.h"
#include "tests/sprites/SpritesTestSupport.h"

namespace mz {
namespace {

using V3 = Vector3;
using V2 = Vector2;

// Frame() creates another object on each call, so loops that call it give every case a component
// with default settings.
class SlicedRepeatSpriteTest : public test::SpritesFixture {
protected:
    // The default frame (50 x 50, borders 0.2, LowerLeft) on the 100 x 100 sprite.
    SlicedRepeatSprite* Frame() { return Make<SlicedRepeatSprite>(0); }
};

// The ASSERT on the sizes returns from this helper alone and keeps the loop from reading past the
// shorter vector; the calling test goes on. Uvs are compared with a tolerance because products
// such as 0.5 x 0.2 are not exact in float.
void ExpectNear(const std::vector<V2>& actual, const std::vector<V2>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-6f) << "uv " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-6f) << "uv " << i;
    }
}

// 50 x 50 from a 100 x 100 sprite: borders of 20, a middle of 10 and tiles of 60, so one
// tile across and one up, each using a sixth of the middle texture.
TEST_F(SlicedRepeatSpriteTest, DefaultFrameHasOneCutTileOnEachSide) {
    const Mesh& m = *Frame()->mesh();
    // clang-format off
    const std::vector<V3> vertices = {
        {0, 0, 0},  {20, 0, 0},  {30, 0, 0},  {50, 0, 0},
        {0, 20, 0}, {20, 20, 0}, {30, 20, 0}, {50, 20, 0},
        {0, 30, 0}, {20, 30, 0}, {30, 30, 0}, {50, 30, 0},
        {0, 50, 0}, {20, 50, 0}, {30, 50, 0}, {50, 50, 0},
        {20, 0, 0}, {30, 0, 0}, {20, 20, 0}, {30, 20, 0},    // bottom tile
        {20, 30, 0}, {30, 30, 0}, {20, 50, 0}, {30, 50, 0},  // top tile
        {0, 20, 0}, {20, 20, 0}, {0, 30, 0}, {20, 30, 0},    // left tile
        {30, 20, 0}, {50, 20, 0}, {30, 30, 0}, {50, 30, 0},  // right tile
    };
    // The sprite's uvs run from (0, 0.5) to (0.5, 1).
    const std::vector<V2> uvs = {
        {0, 0.5f},  {0.1f, 0.5f},  {0.4f, 0.5f},  {0.5f, 0.5f},
        {0, 0.6f},  {0.1f, 0.6f},  {0.4f, 0.6f},  {0.5f, 0.6f},
        {0, 0.9f},  {0.1f, 0.9f},  {0.4f, 0.9f},  {0.5f, 0.9f},
        {0, 1},     {0.1f, 1},     {0.4f, 1},     {0.5f, 1},
        {0.1f, 0.5f}, {0.15f, 0.5f}, {0.1f, 0.6f}, {0.15f, 0.6f},
        {0.1f, 0.9f}, {0.15f, 0.9f}, {0.1f, 1},    {0.15f, 1},
        {0, 0.6f},    {0.1f, 0.6f},  {0, 0.65f},   {0.1f, 0.65f},
        {0.4f, 0.6f}, {0.5f, 0.6f},  {0.4f, 0.65f}, {0.5f, 0.65f},
    };
    // Quads in the grid step by 4 to reach the row above, so the quad at 0 is 0, 4, 1, 1, 4, 5. A
    // tile owns its four vertices and steps by 2: 16, 18, 17, 17, 18, 19. Both wind the same way,
    // clockwise with y up; a quad written the other way round would face backwards.
    const std::vector<int> triangles = {
        0, 4, 1, 1, 4, 5,   2, 6, 3, 3, 6, 7,   8, 12, 9, 9, 12, 13,   10, 14, 11, 11, 14, 15,
        5, 9, 6, 6, 9, 10,
        16, 18, 17, 17, 18, 19,   20, 22, 21, 21, 22, 23,
        24, 26, 25, 25, 26, 27,   28, 30, 29, 29, 30, 31,
    };
    // clang-format on
    EXPECT_EQ(m.vertices, vertices);
    // A whole tile spans 0.3 of uv (0.1 to 0.4). Cut to 10 of its 60 pixels it spans 0.05, hence
    // the 0.15 and 0.65 at the cut edges.
    ExpectNear(m.uv, uvs);
    EXPECT_EQ(m.triangles, triangles);
    // 16 grid vertices + 8 for the tile across + 8 for the tile up = 32 colours.
    EXPECT_EQ(m.colors32, std::vector<Color32>(32, Color32(255, 255, 255, 255)));
    EXPECT_TRUE(m.normals.empty());
    EXPECT_TRUE(m.tangents.empty());
    EXPECT_EQ(m.bounds().center, V3(25, 25, 0));
    EXPECT_EQ(m.bounds().extents, V3(25, 25, 0));
}

// One row of the tile table, with the size in pixels and the borders as fractions of the sprite.
// For 190 x 50 with borders of 0.2 the middle is 190 - 40 = 150 wide and a tile is 60, so there
// are 3 across (60, 60, 30) and the last spans 0.3 x 30 / 60 = 0.15 of uv.
struct TileCase {
    const char* what;
    V2 dimensions;
    V2 borderLeftBottom, borderRightTop;
    int across, up;
    float lastTileWidth;  // of the last tile across (0: none)
    float lastUvSpan;     // its uv width
};

// GoogleTest finds this operator for its parameter printout, so a failing case shows its
// description instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const TileCase& c) {
    return os << c.what;
}

// GoogleTest constructs the fixture anew for each row, so no case sees the sprite of another.
class SlicedRepeatSpriteTiles : public test::SpritesFixture, public ::testing::WithParamInterface<TileCase> {};

TEST_P(SlicedRepeatSpriteTiles, BandsHoldWholeTilesAndOneCutShort) {
    const TileCase c = GetParam();
    auto* s = Make<SlicedRepeatSprite>(0);
    // The order is left, bottom, right, top. The uneven row depends on it: left 0.1 and right 0.4
    // leave tiles of 50 pixels, and 130 - 50 = 80 splits into 50 + 30.
    s->SetBorder(c.borderLeftBottom.x, c.borderLeftBottom.y, c.borderRightTop.x, c.borderRightTop.y);
    s->SetDimensions(c.dimensions);
    const Mesh& m = *s->mesh();
    const size_t vertices = 16 + 8 * c.across + 8 * c.up;
    EXPECT_EQ(m.vertices.size(), vertices);
    EXPECT_EQ(m.uv.size(), vertices);
    EXPECT_EQ(m.colors32.size(), vertices);
    EXPECT_EQ(m.triangles.size(), 30u + 12 * c.across + 12 * c.up);
    // The reported count stays at the 16 grid vertices however many tiles the mesh holds, so it
    // must not be used to size the mesh arrays.
    EXPECT_EQ(s->GetCurrentVertexCount(), 16);
    // An index at or past the vertex count would make the renderer read outside the arrays, so the
    // first one ends the test.
    for (int t : m.triangles) ASSERT_LT(static_cast<size_t>(t), vertices);
    // With no tile across, vertex 16 either belongs to a left tile or does not exist, so there is
    // nothing to measure here.
    if (c.across > 0) {
        // The last bottom tile: vertices 16 + 8 (n - 1) .. + 3.
        const size_t last = 16 + 8 * static_cast<size_t>(c.across - 1);
        EXPECT_NEAR(m.vertices[last + 1].x - m.vertices[last].x, c.lastTileWidth, 1e-3f);
        EXPECT_NEAR(m.uv[last + 1].x - m.uv[last].x, c.lastUvSpan, 1e-6f);
        // The band ends where the right corner starts.
        EXPECT_NEAR(m.vertices[last + 1].x, m.vertices[2].x, 1e-3f);
    }
}

// Sprite 100 x 100; middle uv width of a whole tile = 0.5 x (1 - left - right).
// clang-format off
INSTANTIATE_TEST_SUITE_P(Widths, SlicedRepeatSpriteTiles, ::testing::Values(
    TileCase{"two and a half tiles", {190, 50}, {0.2f, 0.2f}, {0.2f, 0.2f}, 3, 1, 30, 0.15f},
    TileCase{"exactly two tiles", {160, 50}, {0.2f, 0.2f}, {0.2f, 0.2f}, 2, 1, 60, 0.3f},
    TileCase{"corners touching", {40, 50}, {0.2f, 0.2f}, {0.2f, 0.2f}, 0, 1, 0, 0},
    TileCase{"smaller than its corners", {30, 50}, {0.2f, 0.2f}, {0.2f, 0.2f}, 0, 1, 0, 0},
    TileCase{"uneven borders", {130, 100}, {0.1f, 0.3f}, {0.4f, 0.2f}, 2, 1, 30, 0.15f},
    TileCase{"borders meeting across", {300, 300}, {0.5f, 0.2f}, {0.5f, 0.2f}, 0, 5, 0, 0},
    TileCase{"borders overlapping up", {300, 300}, {0.2f, 0.7f}, {0.2f, 0.6f}, 5, 0, 20, 0.1f}
));
// clang-format on

TEST_F(SlicedRepeatSpriteTest, SmallerThanItsCornersFoldsTheCentreWithoutClamping) {
    auto* s = Frame();
    s->SetDimensions({30, 30});
    const Mesh& m = *s->mesh();
    EXPECT_EQ(m.vertices[1].x, 20);  // x1 = left border
    EXPECT_EQ(m.vertices[2].x, 10);  // x2 = 30 - 20: left of x1
    // Both middles are 30 - 40 = -10 pixels, which gives no tiles in either direction and leaves
    // the plain grid.
    EXPECT_EQ(m.vertices.size(), 16u);
}

// These inputs push the tile count to its limits: quotients too large for an int, infinity, NaN,
// and borders of 1 that make the tile size negative. The test asks for a mesh of limited size with
// matching arrays, not for a particular shape.
TEST_F(SlicedRepeatSpriteTest, AnyBordersAndSizeEndWithABoundedMesh) {
    struct Case {
        V2 dimensions;
        float border;  // on every side
    };
    // clang-format off
    const Case cases[] = {
        {{1e6f, 1e6f}, 0.4999999f},   // a middle of a hundred-thousandth of a pixel
        {{1e30f, 50}, 0.2f},
        {{std::numeric_limits<float>::infinity(), 50}, 0.2f},
        {{std::nanf(""), std::nanf("")}, 0.2f},
        {{500, 500}, 1.0f},
        {{500, 500}, -0.5f},
    };
    // clang-format on
    for (const Case& c : cases) {
        auto* s = Frame();
        s->SetBorder(c.border, c.border, c.border, c.border);
        s->SetDimensions(c.dimensions);
        const Mesh& m = *s->mesh();
        // The limit holds for each direction separately: 8 vertices x kMaxTiles across plus 8 x
        // kMaxTiles up, on top of the grid.
        EXPECT_LE(m.vertices.size(), 16u + 16u * SlicedRepeatSprite::kMaxTiles) << c.dimensions.x;
        EXPECT_EQ(m.colors32.size(), m.vertices.size());
    }
}

// The middle is 200100 - 99.98 pixels, which at 0.02 pixels per tile would need about ten million
// tiles. Stopping at the limit with tiles of that width would leave a gap before the right corner.
TEST_F(SlicedRepeatSpriteTest, TinyTilesAreWidenedSoThatTheBandStillCloses) {
    auto* s = Frame();
    s->SetBorder(0.4999f, 0.2f, 0.4999f, 0.2f);  // tiles of 0.02 pixels
    s->SetDimensions({200100, 50});
    const Mesh& m = *s->mesh();
    // Solves the vertex count 16 + 8 x across + 8 x up for across. Height 50 leaves a middle of 10
    // pixels, so up is 1.
    const size_t across = (m.vertices.size() - 16 - 8) / 8;  // one tile up
    EXPECT_LE(across, static_cast<size_t>(SlicedRepeatSprite::kMaxTiles));
    // The lower bound rules out closing the band with a handful of very wide tiles.
    EXPECT_GT(across, 4000u);
    const size_t last = 16 + 8 * (across - 1);
    // Near 200000 neighbouring floats are 1/64 apart, so the tolerance is wider than in the tests
    // with small frames.
    EXPECT_NEAR(m.vertices[last + 1].x, m.vertices[2].x, 1e-1f);  // the band reaches the right corner
}

TEST_F(SlicedRepeatSpriteTest, BorderOnlyDropsTheCentreAndKeepsTheVertices) {
    auto* s = Frame();
    s->SetDimensions({190, 160});  // 3 across, 2 up
    // Copied by value, because a reference into the mesh would show the later state and the
    // comparison below would prove nothing.
    const std::vector<V3> before = s->mesh()->vertices;
    ASSERT_EQ(s->mesh()->triangles.size(), 30u + 12 * 3 + 12 * 2);
    s->SetBorderOnly(true);
    // Six indices fewer, the two triangles of the centre. The tile counts stay at 150 / 60 rounded
    // up to 3 and 120 / 60 = 2.
    EXPECT_EQ(s->mesh()->triangles.size(), 24u + 12 * 3 + 12 * 2);
    EXPECT_EQ(s->mesh()->vertices, before);
    // The centre's triangles (5, 9, 6, 6, 9, 10) are gone; the first tile's follow the corners.
    EXPECT_EQ(std::vector<int>(s->mesh()->triangles.begin() + 24, s->mesh()->triangles.begin() + 30),
              std::vector<int>({16, 18, 17, 17, 18, 19}));
    s->SetBorderOnly(false);
    EXPECT_EQ(s->mesh()->triangles.size(), 30u + 12 * 3 + 12 * 2);
}

TEST_F(SlicedRepeatSpriteTest, ResizingToAnotherTileCountRebuildsEveryArray) {
    auto* s = Frame();
    s->SetColor({1, 0, 0, 1});
    // 360 / 60 is exactly 6, while 260 / 60 is 4.33 and needs a fifth tile that is cut short.
    s->SetDimensions({400, 300});  // middle 360 x 260: 6 across, 5 up
    const Mesh& m = *s->mesh();
    const size_t n = 16 + 8 * 6 + 8 * 5;
    EXPECT_EQ(m.vertices.size(), n);
    EXPECT_EQ(m.uv.size(), n);
    // The colour array has to grow with the vertices and take the colour set before the resize,
    // not the default white.
    EXPECT_EQ(m.colors32, std::vector<Color32>(n, Color32(255, 0, 0, 255)));
    EXPECT_EQ(m.triangles.size(), 30u + 12 * 6 + 12 * 5);
    EXPECT_EQ(m.vertices[15], V3(400, 300, 0));
    // Shrinking must also drop the surplus entries; 88 + 16 = 104 vertices go back to 32.
    s->SetDimensions({50, 50});
    EXPECT_EQ(s->mesh()->vertices.size(), 32u);
    EXPECT_EQ(s->mesh()->colors32.size(), 32u);
}

TEST_F(SlicedRepeatSpriteTest, AnchorAndScaleMoveEveryVertexAndTheBounds) {
    struct Case {
        SpriteBase::Anchor anchor;
        V3 scale;
        V3 firstVertex, lastCorner, boundsCenter;
    };
    using A = SpriteBase::Anchor;
    // A 51 x 40 frame: the anchor offset is in whole pixels (-25, not -25.5).
    // clang-format off
    const Case cases[] = {
        {A::LowerLeft,    {1, 1, 1}, {0, 0, 0},      {51, 40, 0},   {25.5f, 20, 0}},
        {A::MiddleCenter, {1, 1, 1}, {-25, -20, 0},  {26, 20, 0},   {0.5f, 0, 0}},
        {A::LowerRight,   {1, 1, 1}, {-51, 0, 0},    {0, 40, 0},    {-25.5f, 20, 0}},
        {A::UpperCenter,  {2, 3, 1}, {-50, -120, 0}, {52, 0, 0},    {1, -60, 0}},
    };
    // clang-format on
    for (const Case& c : cases) {
        auto* s = Frame();
        s->SetDimensions({51, 40});
        s->SetAnchor(c.anchor);
        s->SetScale(c.scale);
        const Mesh& m = *s->mesh();
        // Vertices 0 and 15 are opposite corners of the grid. For UpperCenter with scale (2, 3)
        // the offset (-25, -40) is scaled too: -25 x 2 = -50 and -40 x 3 = -120, with the far
        // corner at 26 x 2 = 52 and 0.
        EXPECT_EQ(m.vertices[0], c.firstVertex) << static_cast<int>(c.anchor);
        EXPECT_EQ(m.vertices[15], c.lastCorner) << static_cast<int>(c.anchor);
        EXPECT_EQ(s->BoundsCenter(), V3(c.boundsCenter.x, c.boundsCenter.y, 0)) << static_cast<int>(c.anchor);
        // Half the size times the scale, independent of the anchor. The depth is 0.5 here,
        // although the mesh's own bounds are flat.
        EXPECT_EQ(s->BoundsExtents(), V3(25.5f * c.scale.x, 20 * c.scale.y, 0.5f));
    }
}

TEST_F(SlicedRepeatSpriteTest, ColourChangeRewritesOnlyTheColours) {
    auto* s = Frame();
    s->SetDimensions({190, 50});
    const std::vector<V3> vertices = s->mesh()->vertices;
    const std::vector<int> triangles = s->mesh()->triangles;
    s->SetColor({0, 0.5f, 1, 0.25f});
    // Channels are cut down, not rounded: 0.5 x 255 = 127.5 becomes 127 and 0.25 x 255 = 63.75
    // becomes 63.
    EXPECT_EQ(s->mesh()->colors32, std::vector<Color32>(vertices.size(), Color32(0, 127, 255, 63)));
    EXPECT_EQ(s->mesh()->vertices, vertices);
    EXPECT_EQ(s->mesh()->triangles, triangles);
}

TEST_F(SlicedRepeatSpriteTest, ADefinitionWithoutThreeCornersLeavesTheMeshAsItWas) {
    auto* s = Frame();
    const std::vector<V3> before = s->mesh()->vertices;
    // Equal vertices alone could come from a rewrite with the same values; an unchanged version
    // shows that the mesh was not touched.
    const std::uint64_t version = s->mesh()->version();
    SpriteDefinition& bar = EditDefinition(3);
    // The definition is shortened before the sprite switches to it, because the switch is what
    // reads the corners.
    bar.positions.resize(2);
    bar.uvs.resize(2);
    s->SetSpriteId(3);
    EXPECT_TRUE(log.Problem("fewer than three corners"));
    EXPECT_EQ(s->mesh()->vertices, before);
    EXPECT_EQ(s->mesh()->version(), version);
}

TEST_F(SlicedRepeatSpriteTest, NineSliceIndicesAreWrittenFromTheOffsetForPlainQuadsOnly) {
    std::vector<int> indices(3, -1);
    SlicedRepeatSprite::SetSlicedSpriteIndices(indices, 3, 100, *frames()->Get(0), false);
    // Nine quads of 6 indices make 54, written after the 3 entries that were already there. The
    // vector is grown to fit and the entries before the offset keep their value.
    ASSERT_EQ(indices.size(), 57u);
    EXPECT_EQ(indices[0], -1);
    EXPECT_EQ(std::vector<int>(indices.begin() + 3, indices.begin() + 9),
              std::vector<int>({100, 104, 101, 101, 104, 105}));
    // The centre quad comes last, so leaving it out shortens the list to 48 without moving any
    // other index.
    EXPECT_EQ(std::vector<int>(indices.end() - 6, indices.end()), std::vector<int>({105, 109, 106, 106, 109, 110}));

    std::vector<int> border;
    SlicedRepeatSprite::SetSlicedSpriteIndices(border, 0, 0, *frames()->Get(0), true);
    ASSERT_EQ(border.size(), 48u);
    EXPECT_EQ(std::vector<int>(border.end() - 3, border.end()), std::vector<int>({11, 14, 15}));

    SpriteDefinition& odd = EditDefinition(3);
    // One more position makes this no plain quad. The call then writes nothing and does not even
    // resize the vector.
    odd.positions.push_back({0, 0, 0});
    std::vector<int> none;
    SlicedRepeatSprite::SetSlicedSpriteIndices(none, 0, 0, odd, false);
    EXPECT_TRUE(none.empty());
}

TEST_F(SlicedRepeatSpriteTest, SceneDataSetsEveryField) {
    // The scene names its components by type string, so the types are registered before the scene
    // is loaded.
    RegisterSpritesComponents(ComponentRegistry::Global());
    test::TempAssets assets;
    // The collection is read from the atlas files; write one of the same layout.
    assets.Write("sprites/frames.json", R"({"name": "frames", "texture": "sprites/frames.png", "sprites": [
        {"name": "square", "x": 0, "y": 0, "w": 100, "h": 100, "pivot": [0, 0]}]})");
    std::vector<std::uint8_t> white(200 * 200 * 4, 255);
    ASSERT_TRUE(WritePng((assets.root() / "sprites/frames.png").string(), white, 200, 200));
    assets.Write("scenes/t.json", R"({"objects": [{"name": "edge", "components": [
        {"type": "SlicedRepeatSprite", "collection": "frames", "sprite": "square", "dimensions": [190, 160],
         "anchor": "MiddleCenter", "border": [0.2, 0.2, 0.2, 0.2], "borderOnly": true,
         "color": [0, 0, 0, 0]}]},
      {"name": "past", "components": [{"type": "SlicedRepeatSprite", "collection": "frames", "spriteId": 9}]}]})");
    ASSERT_TRUE(world.LoadScene("t")) << world.lastError();
    auto* s = world.Find("edge")->GetComponent<SlicedRepeatSprite>();
    ASSERT_NE(s->mesh(), nullptr);
    EXPECT_EQ(s->mesh()->vertices.size(), 16u + 8 * 3 + 8 * 2);
    EXPECT_EQ(s->mesh()->triangles.size(), 24u + 12 * 3 + 12 * 2);
    // MiddleCenter moves the 190 x 160 frame by half its size, to (-95, -80).
    EXPECT_EQ(s->mesh()->vertices[0], V3(-95, -80, 0));
    EXPECT_EQ(s->mesh()->colors32[0], Color32(0, 0, 0, 0));
    // A sprite id past the collection starts at the first sprite.
    auto* past = world.Find("past")->GetComponent<SlicedRepeatSprite>();
    EXPECT_EQ(past->spriteId(), 0);
    ASSERT_NE(past->mesh(), nullptr);
    // Fields missing from the scene keep their defaults, so this is the 50 x 50 frame with one
    // tile each way.
    EXPECT_EQ(past->mesh()->vertices.size(), 32u);
}

}  // namespace
}  // namespace mz
