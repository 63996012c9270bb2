// The four-corner gradient sprite and the opaque shader switches.

#include <gtest/gtest.h>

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

constexpr int kWide = 4;  // 100 x 60 from (0, 0): vertices (0,0) (100,0) (0,60) (100,60)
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

TEST_F(GradientSpriteTest, CornerColoursSpreadAcrossTheWidthAndUpTheHeight) {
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
    for (const Color32& c : s->mesh()->colors32) EXPECT_EQ(c, Color32(0, 255, 0, 255));
}

TEST_F(GradientSpriteTest, PlainSpriteGeometryAndBoundsAtTheScale) {
    auto* s = Painted(100);
    s->SetScale({2, 3, 1});
    const Mesh& m = *s->mesh();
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
    EXPECT_EQ(s->mesh()->colors32, before);
    s->SetGradientWidth(100);
    EXPECT_EQ(s->mesh()->colors32[3], Color32(127, 0, 127, 255));
}

TEST_F(GradientSpriteTest, BuiltFromATextureRegion) {
    GameObject* o =
        GradientSprite::CreateFromTexture(frames()->texture(), 2, {0, 0, 40, 20}, SpriteBase::Anchor::MiddleCenter);
    ASSERT_NE(o, nullptr);
    auto* s = o->GetComponent<GradientSprite>();
    ASSERT_NE(s->mesh(), nullptr);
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
    EXPECT_NE(ma, shared);
    EXPECT_NE(ma, mb);
    EXPECT_EQ(ma->shader(), Shader::Find("Unlit/Texture"));
    EXPECT_EQ(mb->shader(), Shader::Find("Unlit/Texture"));
    EXPECT_EQ(g->meshRenderer().sharedMaterial()->shader(), Shader::Find("Unlit/Opaque Colored"));
    EXPECT_EQ(ma->mainTexture(), shared->mainTexture());
}

}  // namespace
}  // namespace mz
