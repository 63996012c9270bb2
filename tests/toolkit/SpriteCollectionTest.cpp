// Sprite collections read from their file and atlas: geometry per sprite, lookups, errors.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/toolkit/SpriteCollection.h"
#include "tests/toolkit/ToolkitTestSupport.h"

namespace mz {
namespace {

using test::ToolkitFixture;

class SpriteCollectionTest : public ToolkitFixture {};

struct SpriteCase {
    const char* name;
    int id;
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    Vector3 untrimmedMin, untrimmedMax;
};

TEST_F(SpriteCollectionTest, EachSpriteGetsItsQuadAroundThePivotAndItsAtlasUvs) {
    auto c = Atlas();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Count(), 5);
    const SpriteCase cases[] = {
        {"box",
         0,
         {{-8, -8, 0}, {8, -8, 0}, {-8, 8, 0}, {8, 8, 0}},
         {{0, 0.75f}, {0.25f, 0.75f}, {0, 1}, {0.25f, 1}},
         {-8, -8, 0},
         {8, 8, 0}},
        // Pivot at the bottom-left corner.
        {"frame",
         1,
         {{0, 0, 0}, {32, 0, 0}, {0, 16, 0}, {32, 16, 0}},
         {{0.25f, 0.75f}, {0.75f, 0.75f}, {0.25f, 1}, {0.75f, 1}},
         {0, 0, 0},
         {32, 16, 0}},
        // The kept 8 x 8 sits 4 right and 2 up inside 16 x 16; the pivot is the centre of the 16 x 16.
        {"trimmed",
         2,
         {{-4, -6, 0}, {4, -6, 0}, {-4, 2, 0}, {4, 2, 0}},
         {{0, 0.625f}, {0.125f, 0.625f}, {0, 0.75f}, {0.125f, 0.75f}},
         {-8, -8, 0},
         {8, 8, 0}},
    };
    for (const SpriteCase& k : cases) {
        SCOPED_TRACE(k.name);
        const SpriteDefinition* d = c->Get(c->GetSpriteIdByName(k.name));
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->id, k.id);
        EXPECT_EQ(d->name, k.name);
        EXPECT_EQ(d->positions, k.positions);
        EXPECT_EQ(d->uvs, k.uvs);
        EXPECT_EQ(d->indices, (std::vector<int>{0, 3, 1, 0, 2, 3}));
        EXPECT_EQ(d->untrimmedBounds.min(), k.untrimmedMin);
        EXPECT_EQ(d->untrimmedBounds.max(), k.untrimmedMax);
        EXPECT_EQ(d->material, c->material());
    }
}

TEST_F(SpriteCollectionTest, BordersBecomeFractionsOfTheSprite) {
    const SpriteDefinition* d = Atlas()->Get(1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->borderLeft, 0.125f);  // 4 of 32 pixels
    EXPECT_EQ(d->borderRight, 0.125f);
    EXPECT_EQ(d->borderTop, 0.25f);  // 4 of 16 pixels
    EXPECT_EQ(d->borderBottom, 0.25f);
    EXPECT_EQ(Atlas()->Get(0)->borderLeft, 0.0f);
}

TEST_F(SpriteCollectionTest, TexelSizeScalesPositionsButNotUvs) {
    WriteCollection("half", R"({"name": "half", "texture": "sprites/half.png", "texelSize": 0.5,
                               "sprites": [{"name": "box", "x": 0, "y": 0, "w": 16, "h": 16}]})");
    auto c = SpriteCollection::Load("half");
    ASSERT_TRUE(c);
    const SpriteDefinition* d = c->Get(0);
    EXPECT_EQ(d->positions, (std::vector<Vector3>{{-4, -4, 0}, {4, -4, 0}, {-4, 4, 0}, {4, 4, 0}}));
    EXPECT_EQ(d->uvs, Atlas()->Get(0)->uvs);
    EXPECT_EQ(d->texelSize, Vector2(0.5f, 0.5f));
    EXPECT_EQ(d->NaturalPixelSize(), Vector2(16, 16));
}

TEST_F(SpriteCollectionTest, IsLoadedOnceAndShared) {
    EXPECT_EQ(Atlas().get(), Atlas().get());
}

TEST_F(SpriteCollectionTest, DefaultMaterialIsTheAtlasWithTheTransparentColouredShader) {
    auto c = Atlas();
    EXPECT_EQ(c->material()->shader(), Shader::Find("Unlit/Transparent Colored"));
    EXPECT_EQ(c->material()->mainTexture(), c->texture());
    EXPECT_FALSE(c->premultipliedAlpha());
}

TEST_F(SpriteCollectionTest, NamedMaterialIsUsedAndItsBlendDecidesPremultipliedColours) {
    assets.Write("materials/pm.json",
                 R"({"shader": "Unlit/Premultiplied Colored", "textures": {"_MainTex": "sprites/atlas.png"}})");
    WriteCollection("pm", R"({"name": "pm", "texture": "sprites/pm.png", "material": "pm",
                             "sprites": [{"name": "a", "x": 0, "y": 0, "w": 4, "h": 4}]})");
    auto c = SpriteCollection::Load("pm");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->material(), Material::Load("pm"));
    EXPECT_TRUE(c->premultipliedAlpha());
}

TEST_F(SpriteCollectionTest, UnknownNameGivesMinusOneAndAnErrorNamingBoth) {
    EXPECT_EQ(Atlas()->GetSpriteIdByName("nope"), -1);
    EXPECT_TRUE(log.Problem("atlas")) << "problems: " << log.Problems().size();
    EXPECT_TRUE(log.Problem("'nope'"));
    EXPECT_EQ(Atlas()->GetSpriteNameById(4), "button_down");
    EXPECT_EQ(Atlas()->GetSpriteNameById(5), "");
    EXPECT_EQ(Atlas()->Get(-1), nullptr);
}

struct BadCollection {
    const char* why;
    const char* json;
    const char* logged;
};

class SpriteCollectionErrors : public ToolkitFixture, public ::testing::WithParamInterface<BadCollection> {};

TEST_P(SpriteCollectionErrors, AreLoggedNamingTheFileAndGiveNoCollection) {
    assets.Write("sprites/bad.json", GetParam().json);
    EXPECT_EQ(SpriteCollection::Load("bad"), nullptr);
    EXPECT_TRUE(log.Problem("sprites/bad.json")) << GetParam().why;
    EXPECT_TRUE(log.Problem(GetParam().logged)) << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteCollectionErrors,
    ::testing::Values(
        BadCollection{"texture missing", R"({"texture": "sprites/missing.png", "sprites": []})", "sprites/missing.png"},
        BadCollection{"not json", R"({"texture": )", "malformed"},
        BadCollection{
            "rect outside the atlas",
            R"({"texture": "sprites/atlas.png", "sprites": [{"name": "a", "x": 60, "y": 0, "w": 8, "h": 8}]})",
            "outside the atlas"},
        BadCollection{
            "rect not integers",
            R"({"texture": "sprites/atlas.png", "sprites": [{"name": "a", "x": 0.5, "y": 0, "w": 8, "h": 8}]})",
            "'x' must be an integer"},
        BadCollection{"nameless sprite",
                      R"({"texture": "sprites/atlas.png", "sprites": [{"x": 0, "y": 0, "w": 8, "h": 8}]})",
                      "needs a \"name\""},
        BadCollection{"collection name not a text", R"({"name": 7, "texture": "sprites/atlas.png", "sprites": []})",
                      "'name' must be a text"}));

std::uint32_t Crc32(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG header that declares width x height pixels (and holds none).
std::string DeclaredPng(std::uint32_t width, std::uint32_t height) {
    const auto bigEndian = [](std::string& out, std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
    };
    const auto chunk = [&](std::string& png, const char* type, const std::string& data) {
        bigEndian(png, static_cast<std::uint32_t>(data.size()));
        const std::string body = std::string(type) + data;
        png += body;
        bigEndian(png, Crc32(body));
    };
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    bigEndian(header, width);
    bigEndian(header, height);
    header += std::string("\x08\x06\x00\x00\x00", 5);
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", std::string("\x78\x9c\x03\x00\x00\x00\x00\x01", 8));
    chunk(png, "IEND", "");
    return png;
}

// The line that reports a collection whose picture is refused names the picture and the
// reason, not only the collection.
TEST_F(SpriteCollectionTest, APictureOverTheSizeLimitIsNamedWithTheReason) {
    assets.Write("sprites/big.json", R"({"name": "big", "texture": "sprites/big-atlas.png", "sprites": []})");
    assets.Write("sprites/big-atlas.png", DeclaredPng(Texture::kMaxFileSide + 1, 4));
    EXPECT_EQ(SpriteCollection::Load("big"), nullptr);
    const std::string& line = SpriteCollection::LastLoadError();
    EXPECT_NE(line.find("sprites/big.json"), std::string::npos) << line;
    EXPECT_NE(line.find("sprites/big-atlas.png"), std::string::npos) << line;
    EXPECT_NE(line.find("declares 8193 x 4 pixels"), std::string::npos) << line;
}

TEST_F(SpriteCollectionTest, MissingFileIsAnError) {
    EXPECT_EQ(SpriteCollection::Load("absent"), nullptr);
    EXPECT_TRUE(log.Problem("sprites/absent.json"));
}

}  // namespace
}  // namespace mz
