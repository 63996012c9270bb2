// The four-corner gradient sprite and the opaque shader switches.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/toolkit/Sprite.h"
#include "sprites/ChangeGradientOpaque.h"
#include "sprites/ChangeOpaque.h"
#include "sprites/GradientSprite.h"
#include "tests/sprites/SpritesTestSupport.h"

namespace mz {
namespace {

// Builds gradient sprites through the fixture and compares their meshes with values worked out by
// hand: vertex colours, geometry and bounds under scale, and the world box left by an edge drag.
// Painted sets the corner colours and then the width, and the tests read mesh() straight after it
// with no Step between, so a setter has to bring the mesh up to date before it returns. The opaque
// switches differ: they get one Step before their materials are read.
constexpr int kWide = 4;  // 100 x 60 from (0, 0): vertices (0,0) (100,0) (0,60) (100,60)
// The alphas of 0.3 and 0.2 must not reach the mesh: the expected vertex colours have alpha 255
// throughout.
const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kBlack{0, 0, 0, 0.3f}, kWhite{1, 1, 1, 0.2f};

class GradientSpriteTest : public test::SpritesFixture {
protected:
    GradientSprite* Painted(float width, Color botLeft = kBlack, Color botRight = kBlack) {
        auto* s = Make<GradientSprite>(kWide);
        s->SetColorTopLeft(kRed);
        s->SetColorTopRight(kBlue);
        s->SetColorBotLeft(botLeft);
        s->SetColorBotRight(botRight);
        s->SetGradientWidth(width);
        return s;
    }
};

struct Case {
    const char* what;
    float width;
    Color botLeft, botRight;
    std::vector<Color32> colors;  // (0,0) (100,0) (0,60) (100,60)
};

// Across, a vertex's share of the right colour is its x over the width: at width 200 the right
// edge has 100 / 200, half red and half blue. A negative width counts from the right edge, so at
// -100 red lies on the right. White below gives the bottom row the top row's colours instead of
// white.
TEST_F(GradientSpriteTest, CornerColoursSpreadAcrossTheWidthAndUpTheHeight) {
    // Purple has 127, not 128: half of 255 is 127.5 and the fraction is cut off.
    const Color32 black(0, 0, 0, 255), red(255, 0, 0, 255), blue(0, 0, 255, 255), purple(127, 0, 127, 255);
    // clang-format off
    const Case cases[] = {
        {"the sprite's width", 100, kBlack, kBlack, {black, black, red, blue}},
        {"twice the width", 200, kBlack, kBlack, {black, black, red, purple}},
        {"from the right edge", -100, kBlack, kBlack, {black, black, blue, red}},
        {"white below: the top alone", 100, kWhite, kWhite, {red, blue, red, blue}},
        {"no width: a step at the left edge", 0, kBlack, kBlack, {black, black, red, blue}},
        {"no width from the right", -0.0f, kBlack, kBlack, {black, black, red, blue}},
    };
    // clang-format on
    for (const Case& c : cases) {
        auto* s = Painted(c.width, c.botLeft, c.botRight);
        EXPECT_EQ(s->mesh()->colors32, c.colors) << c.what;
    }
}

TEST_F(GradientSpriteTest, AMeshOfNoHeightTakesTheBottomColours) {
    SpriteDefinition& def = EditDefinition(kWide);
    for (Vector3& p : def.positions) p.y = 0;
    auto* s = Painted(100, {0, 1, 0, 1}, {0, 1, 0, 1});
    // With no height, a vertex's share of it would be 0 / 0. Pure green means the bottom colour
    // was taken whole, since a mix would leave some of the top's red or blue.
    for (const Color32& c : s->mesh()->colors32) EXPECT_EQ(c, Color32(0, 255, 0, 255));
}

TEST_F(GradientSpriteTest, PlainSpriteGeometryAndBoundsAtTheScale) {
    auto* s = Painted(100);
    s->SetScale({2, 3, 1});
    const Mesh& m = *s->mesh();
    // The scale goes into the vertices themselves, 100 * 2 across and 60 * 3 up, and the bounds
    // follow from that size.
    EXPECT_EQ(m.vertices, std::vector<Vector3>({{0, 0, 0}, {200, 0, 0}, {0, 180, 0}, {200, 180, 0}}));
    EXPECT_EQ(m.uv, frames()->Get(kWide)->uvs);
    EXPECT_EQ(m.triangles, frames()->Get(kWide)->indices);
    EXPECT_EQ(m.bounds().center, Vector3(100, 90, 0));
    EXPECT_EQ(m.bounds().extents, Vector3(100, 90, 0));
    EXPECT_EQ(s->GetCurrentVertexCount(), 4);
}

TEST_F(GradientSpriteTest, SpriteColourHasNoEffectAndScaleKeepsTheOldColours) {
    auto* s = Painted(200);
    const std::vector<Color32> before = s->mesh()->colors32;
    s->SetColor({0.2f, 0.2f, 0.2f, 0.1f});
    EXPECT_EQ(s->mesh()->colors32, before);
    s->SetScale({0.5f, 1, 1});  // x = 50 now; colours of the old size stay
    // Recolouring would show here: x = 50 of 200 is a quarter, which would turn the last vertex
    // into (191, 0, 63).
    EXPECT_EQ(s->mesh()->colors32, before);
    // The width setter does recolour, from the scaled vertices: 50 / 100 is half way, whereas the
    // old x of 100 would give pure blue.
    s->SetGradientWidth(100);
    EXPECT_EQ(s->mesh()->colors32[3], Color32(127, 0, 127, 255));
}

TEST_F(GradientSpriteTest, BuiltFromATextureRegion) {
    GameObject* o =
        GradientSprite::CreateFromTexture(frames()->texture(), 2, {0, 0, 40, 20}, SpriteBase::Anchor::MiddleCenter);
    ASSERT_NE(o, nullptr);
    auto* s = o->GetComponent<GradientSprite>();
    ASSERT_NE(s->mesh(), nullptr);
    // The 40 x 20 region is divided by the argument 2 into 20 x 10, and the centre anchor puts
    // half of that on either side of the origin.
    EXPECT_EQ(s->mesh()->vertices.front(), Vector3(-10, -5, 0));
    EXPECT_EQ(s->mesh()->vertices.back(), Vector3(10, 5, 0));
}

TEST_F(GradientSpriteTest, OpaqueSwitchesGiveEachRendererItsOwnCopy) {
    auto* a = Make<Sprite>(kWide, "a");
    auto* b = Make<Sprite>(kWide, "b");
    auto* g = Make<Sprite>(kWide, "g");
    a->gameObject().AddComponent<ChangeOpaque>();
    b->gameObject().AddComponent<ChangeOpaque>();
    g->gameObject().AddComponent<ChangeGradientOpaque>();
    Step();
    const auto& shared = frames()->Get(kWide)->material;
    EXPECT_EQ(shared->shader(), Shader::Find("Unlit/Transparent Colored"));
    const auto& ma = a->meshRenderer().sharedMaterial();
    const auto& mb = b->meshRenderer().sharedMaterial();
    // These compare pointers, not contents: one copy shared by a and b would pass the shader
    // checks but fail here.
    EXPECT_NE(ma, shared);
    EXPECT_NE(ma, mb);
    EXPECT_EQ(ma->shader(), Shader::Find("Unlit/Texture"));
    EXPECT_EQ(mb->shader(), Shader::Find("Unlit/Texture"));
    EXPECT_EQ(g->meshRenderer().sharedMaterial()->shader(), Shader::Find("Unlit/Opaque Colored"));
    EXPECT_EQ(ma->mainTexture(), shared->mainTexture());
}

// Dragging an edge of the sprite in the editor moves that edge by the drag and leaves the
// opposite edge where it was, whatever the scale and its sign; a drag that would leave less
// than a tenth of a texel on an axis leaves that axis alone.
TEST_F(GradientSpriteTest, ReshapingMovesTheDraggedEdges) {
    struct Box {
        float x0, y0, x1, y1;
    };
    // dMin and dMax are how far the low and high edges move, in world units: at scale 2 a dMax.x
    // of 20 takes the right edge from 500 to 520, not to 540.
    struct Case {
        const char* what;
        Vector3 scale, dMin, dMax;
        Box before, after;  // world bounds of the drawn quad, the object at (300, 400)
    };
    // clang-format off
    const Case cases[] = {
        {"grow right and up", {1, 1, 1}, {0, 0, 0}, {50, 20, 0}, {300, 400, 400, 460}, {300, 400, 450, 480}},
        {"grow left and down", {1, 1, 1}, {-20, -10, 0}, {0, 0, 0}, {300, 400, 400, 460}, {280, 390, 400, 460}},
        {"shrink from both sides", {1, 1, 1}, {10, 5, 0}, {-30, -5, 0}, {300, 400, 400, 460}, {310, 405, 370, 455}},
        {"at twice the size", {2, 2, 1}, {0, 0, 0}, {20, 0, 0}, {300, 400, 500, 520}, {300, 400, 520, 520}},
        {"mirrored", {-1, 1, 1}, {-10, 0, 0}, {0, 0, 0}, {200, 400, 300, 460}, {190, 400, 300, 460}},
        {"mirrored, right edge in", {-1, 1, 1}, {0, 0, 0}, {-40, 0, 0}, {200, 400, 300, 460}, {200, 400, 260, 460}},
        {"to nothing across", {1, 1, 1}, {0, 0, 0}, {-100, 10, 0}, {300, 400, 400, 460}, {300, 400, 400, 470}},
        {"past nothing upwards", {1, 1, 1}, {0, 70, 0}, {0, 0, 0}, {300, 400, 400, 460}, {300, 400, 400, 460}},
    };
    // clang-format on
    const auto bounds = [](const GradientSprite* s) {
        // Starts inside out, so that the first vertex sets both corners.
        Box b{1e9f, 1e9f, -1e9f, -1e9f};
        for (const Vector3& v : s->mesh()->vertices) {
            // Measured in world space because a reshape may move the object as well as scale it;
            // the mesh alone would not show which edge stayed put.
            const Vector3 w = s->transform().TransformPoint(v);
            b = {std::min(b.x0, w.x), std::min(b.y0, w.y), std::max(b.x1, w.x), std::max(b.y1, w.y)};
        }
        return b;
    };
    const auto expectBox = [](const Box& got, const Box& want, const std::string& what) {
        EXPECT_NEAR(got.x0, want.x0, 1e-3f) << what;
        EXPECT_NEAR(got.y0, want.y0, 1e-3f) << what;
        EXPECT_NEAR(got.x1, want.x1, 1e-3f) << what;
        EXPECT_NEAR(got.y1, want.y1, 1e-3f) << what;
    };
    for (const Case& c : cases) {
        auto* s = Painted(100);
        s->transform().SetPosition({300, 400, 0});
        s->SetScale(c.scale);
        expectBox(bounds(s), c.before, std::string(c.what) + ", before");
        s->ReshapeBounds(c.dMin, c.dMax);
        // The axes are judged apart: where a drag of -100 would leave no width, x stays at 300 to
        // 400 while y still grows by 10 to 470.
        expectBox(bounds(s), c.after, c.what);
        EXPECT_EQ(s->transform().position().z, 0) << c.what;
        EXPECT_EQ(std::signbit(s->scale().x), std::signbit(c.scale.x))
            << c.what << ": a mirrored sprite stays mirrored";
        EXPECT_EQ(s->mesh()->colors32.size(), 4u) << c.what;
    }
}

}  // namespace
}  // namespace mz
