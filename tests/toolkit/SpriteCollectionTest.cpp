// Sprite collections read from their file and atlas: geometry per sprite, lookups, errors.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/toolkit/SpriteCollection.h"
#include "tests/toolkit/ToolkitTestSupport.h"

namespace mz {
namespace {

using test::ToolkitFixture;

class SpriteCollectionTest : public ToolkitFixture {};

// The expected result for one sprite. Positions and uvs list the corners as lower left, lower
// right, upper left, upper right, the order the triangle indices count on.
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
    // The atlas is 64 pixels square and v runs upwards from its bottom edge. The box, 16 pixels at
    // the top left, gets u 0 to 16 / 64 = 0.25 and v 1 - 0.25 = 0.75 to 1. The trimmed sprite
    // starts at -8 + 4 = -4 in x and -8 + 2 = -6 in y, and its 8 pixels end at 4 and 2.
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
        // An ASSERT, since the lines after it dereference the definition.
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->id, k.id);
        EXPECT_EQ(d->name, k.name);
        EXPECT_EQ(d->positions, k.positions);
        EXPECT_EQ(d->uvs, k.uvs);
        EXPECT_EQ(d->indices, (std::vector<int>{0, 3, 1, 0, 2, 3}));
        // For the trimmed sprite these bounds are larger than its quad: they span the full 16 x 16
        // from before trimming, while the quad covers only the 8 x 8 kept.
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
    // A sprite that has no border reports 0 here.
    EXPECT_EQ(Atlas()->Get(0)->borderLeft, 0.0f);
}

TEST_F(SpriteCollectionTest, TexelSizeScalesPositionsButNotUvs) {
    WriteCollection("half", R"({"name": "half", "texture": "sprites/half.png", "texelSize": 0.5,
                               "sprites": [{"name": "box", "x": 0, "y": 0, "w": 16, "h": 16}]})");
    auto c = SpriteCollection::Load("half");
    ASSERT_TRUE(c);
    const SpriteDefinition* d = c->Get(0);
    // 16 pixels at 0.5 units each are 8 units, so the centred quad reaches 4 each way.
    EXPECT_EQ(d->positions, (std::vector<Vector3>{{-4, -4, 0}, {4, -4, 0}, {-4, 4, 0}, {4, 4, 0}}));
    // Uvs are fractions of the picture, so the texel size does not enter into them.
    EXPECT_EQ(d->uvs, Atlas()->Get(0)->uvs);
    EXPECT_EQ(d->texelSize, Vector2(0.5f, 0.5f));
    // The natural size is in pixels again: 8 units divided by 0.5 give 16.
    EXPECT_EQ(d->NaturalPixelSize(), Vector2(16, 16));
}

TEST_F(SpriteCollectionTest, IsLoadedOnceAndShared) {
    // Comparing pointers shows that the second call returns the same object and not an equal one
    // read anew.
    EXPECT_EQ(Atlas().get(), Atlas().get());
}

TEST_F(SpriteCollectionTest, DefaultMaterialIsTheAtlasWithTheTransparentColouredShader) {
    auto c = Atlas();
    EXPECT_EQ(c->material()->shader(), Shader::Find("Unlit/Transparent Colored"));
    EXPECT_EQ(c->material()->mainTexture(), c->texture());
    EXPECT_FALSE(c->premultipliedAlpha());
}

TEST_F(SpriteCollectionTest, NamedMaterialIsUsedAndItsBlendDecidesPremultipliedColours) {
    // The material file is written before the collection is loaded, because loading looks the
    // material up by its name.
    assets.Write("materials/pm.json",
                 R"({"shader": "Unlit/Premultiplied Colored", "textures": {"_MainTex": "sprites/atlas.png"}})");
    WriteCollection("pm", R"({"name": "pm", "texture": "sprites/pm.png", "material": "pm",
                             "sprites": [{"name": "a", "x": 0, "y": 0, "w": 4, "h": 4}]})");
    auto c = SpriteCollection::Load("pm");
    ASSERT_TRUE(c);
    // Both sides are the same object, so the collection shares the material that Material::Load
    // hands out.
    EXPECT_EQ(c->material(), Material::Load("pm"));
    // The collection file says nothing of premultiplied colours; the answer follows from the
    // material's shader.
    EXPECT_TRUE(c->premultipliedAlpha());
}

TEST_F(SpriteCollectionTest, UnknownNameGivesMinusOneAndAnErrorNamingBoth) {
    EXPECT_EQ(Atlas()->GetSpriteIdByName("nope"), -1);
    // The log must hold both the collection's name and the name asked for, so that a misspelt
    // sprite can be traced.
    EXPECT_TRUE(log.Problem("atlas")) << "problems: " << log.Problems().size();
    EXPECT_TRUE(log.Problem("'nope'"));
    EXPECT_EQ(Atlas()->GetSpriteNameById(4), "button_down");
    // Id 5 is one past the last of the five sprites, the nearest id that is out of range.
    EXPECT_EQ(Atlas()->GetSpriteNameById(5), "");
    // -1 is what a failed name lookup returns, so Get has to answer it with null and not index
    // with it.
    EXPECT_EQ(Atlas()->Get(-1), nullptr);
}

struct BadCollection {
    const char* why;
    const char* json;
    // A piece of the expected log line; the rest of its wording is free to change.
    const char* logged;
};

class SpriteCollectionErrors : public ToolkitFixture, public ::testing::WithParamInterface<BadCollection> {};

TEST_P(SpriteCollectionErrors, AreLoggedNamingTheFileAndGiveNoCollection) {
    assets.Write("sprites/bad.json", GetParam().json);
    // A broken file is reported by a null result and a log line, not by an exception that reaches
    // the caller.
    EXPECT_EQ(SpriteCollection::Load("bad"), nullptr);
    EXPECT_TRUE(log.Problem("sprites/bad.json")) << GetParam().why;
    EXPECT_TRUE(log.Problem(GetParam().logged)) << GetParam().why;
}

// The malformed cases require the whole file to be one strict JSON value, with no trailing comma
// and nothing after it. The rect that starts at 60 and is 8 wide would end at 68, past the 64
// pixels of the atlas.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteCollectionErrors,
    ::testing::Values(
        BadCollection{"texture missing", R"({"texture": "sprites/missing.png", "sprites": []})", "sprites/missing.png"},
        BadCollection{"not json", R"({"texture": )", "malformed"},
        BadCollection{"a trailing comma", R"({"texture": "sprites/atlas.png", "sprites": [],})", "malformed"},
        BadCollection{"a stray word after it", R"({"texture": "sprites/atlas.png", "sprites": []} x)", "malformed"},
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

// The CRC-32 that ends every PNG chunk, computed bit by bit without a table: it starts with all
// bits set and is inverted at the end.
std::uint32_t Crc32(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        // The cast matters for bytes above 127: where char is signed they would be widened with
        // ones and disturb the upper 24 bits.
        crc ^= static_cast<unsigned char>(c);
        // Subtracting the low bit from 0 gives either 0 or all ones, so the polynomial is mixed in
        // only when the bit shifted out is 1.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG header that declares width x height pixels (and holds none).
std::string DeclaredPng(std::uint32_t width, std::uint32_t height) {
    // PNG stores its numbers with the highest byte first: 8193, which is 0x2001, is written as 00
    // 00 20 01.
    const auto bigEndian = [](std::string& out, std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
    };
    // The length counts the data alone, whereas the checksum covers the type and the data but not
    // the length.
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
    // The explicit length keeps the zero bytes, at the first of which a plain C string would end.
    // With the two sizes the header comes to 4 + 4 + 5 = 13 bytes, as IHDR requires.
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
    // Only the width is over the limit, by one pixel, and the height is small, so the refusal
    // comes from the length of a side.
    assets.Write("sprites/big-atlas.png", DeclaredPng(Texture::kMaxFileSide + 1, 4));
    EXPECT_EQ(SpriteCollection::Load("big"), nullptr);
    const std::string& line = SpriteCollection::LastLoadError();
    EXPECT_NE(line.find("sprites/big.json"), std::string::npos) << line;
    EXPECT_NE(line.find("sprites/big-atlas.png"), std::string::npos) << line;
    // 8193 is written out here, so this text has to change along with Texture::kMaxFileSide.
    EXPECT_NE(line.find("declares 8193 x 4 pixels"), std::string::npos) << line;
}

TEST_F(SpriteCollectionTest, MissingFileIsAnError) {
    EXPECT_EQ(SpriteCollection::Load("absent"), nullptr);
    EXPECT_TRUE(log.Problem("sprites/absent.json"));
}

// Every field the readers set, the same in both collections.
void ExpectSameCollection(const SpriteCollection& a, const SpriteCollection& b) {
    EXPECT_EQ(a.name(), b.name());
    // Textures are compared as objects, so both collections must have been given the same loaded
    // picture.
    EXPECT_EQ(a.texture(), b.texture());
    EXPECT_EQ(a.texelSize(), b.texelSize());
    EXPECT_EQ(a.premultipliedAlpha(), b.premultipliedAlpha());
    // Materials are compared by shader, texture and name, because each collection may have made a
    // default material of its own.
    EXPECT_EQ(a.material()->shader(), b.material()->shader());
    EXPECT_EQ(a.material()->mainTexture(), b.material()->mainTexture());
    EXPECT_EQ(a.material()->name(), b.material()->name());
    // The loop below uses a's count to index b as well, so it must not run when the counts differ.
    // The ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(a.Count(), b.Count());
    for (int id = 0; id < a.Count(); ++id) {
        const SpriteDefinition& x = *a.Get(id);
        const SpriteDefinition& y = *b.Get(id);
        SCOPED_TRACE(x.name);
        EXPECT_EQ(x.name, y.name);
        EXPECT_EQ(x.id, y.id);
        // With a repeated sprite name this checks that both collections resolve it to the same id.
        EXPECT_EQ(a.FindSpriteId(x.name), b.FindSpriteId(y.name));
        EXPECT_EQ(x.positions, y.positions);
        EXPECT_EQ(x.uvs, y.uvs);
        EXPECT_EQ(x.indices, y.indices);
        EXPECT_EQ(x.texelSize, y.texelSize);
        EXPECT_EQ(x.atlasRect, y.atlasRect);
        EXPECT_EQ(x.pivot, y.pivot);
        EXPECT_EQ(x.borderLeft, y.borderLeft);
        EXPECT_EQ(x.borderRight, y.borderRight);
        EXPECT_EQ(x.borderTop, y.borderTop);
        EXPECT_EQ(x.borderBottom, y.borderBottom);
        EXPECT_EQ(x.bounds.min(), y.bounds.min());
        EXPECT_EQ(x.bounds.max(), y.bounds.max());
        EXPECT_EQ(x.untrimmedBounds.min(), y.untrimmedBounds.min());
        EXPECT_EQ(x.untrimmedBounds.max(), y.untrimmedBounds.max());
        // The materials may be different objects, so what is compared is whether each sprite uses
        // the material of its own collection.
        EXPECT_EQ(x.material == a.material(), y.material == b.material());
    }
}

// Load reads a collection file written in its tool's plain form without a tree of it;
// Parse always reads through the library's tree. Whatever the text, both make the same
// collection, or fail with the same line and the same warnings.
struct SameCollection {
    const char* why;
    const char* json;
};

class SpriteCollectionReaders : public ToolkitFixture, public ::testing::WithParamInterface<SameCollection> {};

TEST_P(SpriteCollectionReaders, LoadMakesWhatTheLibrarysTreeMakes) {
    WriteCollection("same", GetParam().json);
    // Cleared after writing the file, so that the lines kept below come from Load alone.
    log.Clear();
    const auto loaded = SpriteCollection::Load("same");
    // Copied before Parse runs, since Parse reports its own failure through the same
    // LastLoadError.
    const std::string loadError = SpriteCollection::LastLoadError();
    const auto loadLines = log.Problems();
    log.Clear();
    // Parse is given the same file name that Load uses, so that their messages can match word for
    // word.
    const auto parsed =
        SpriteCollection::Parse(GetParam().json, "sprites/same.json", Texture::Load("sprites/same.png"));
    // Both must succeed or both must fail. Past this line, testing one of them is enough to know
    // about the other.
    ASSERT_EQ(loaded == nullptr, parsed == nullptr) << loadError;
    // Compared on success too, as a text that loads may still give warnings.
    EXPECT_EQ(loadLines, log.Problems());
    if (loaded) {
        ExpectSameCollection(*loaded, *parsed);
    } else {
        EXPECT_EQ(loadError, SpriteCollection::LastLoadError());
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, SpriteCollectionReaders, ::testing::Values(
    SameCollection{"every member, as the tool writes them", R"({
 "name": "same",
 "texture": "sprites/same.png",
 "texelSize": 1,
 "material": "none here",
 "sprites": [
  {"name": "a", "x": 0, "y": 0, "w": 16, "h": 8, "pivot": [0.5, 0.5], "border": [4, 4, 2, 2]},
  {"name": "b", "x": 16, "y": 8, "w": 7, "h": 3, "pivot": [0.1, 0.7], "untrimmed": [9, 5], "trimOffset": [1, 2]}
 ]})"},
    SameCollection{"fractions, exponents and signs", R"({"texture":"sprites/same.png","texelSize":0.3,"sprites":[)"
                   R"({"name":"c","x":1,"y":2,"w":3,"h":5,"pivot":[-0.0,1e-1],"border":[1.5,2E0,0.25,-1],)"
                   R"("untrimmed":[3.0000001,5.5],"trimOffset":[-0.125,123456789012]}]})"},
    SameCollection{"members in another order", R"({"sprites": [{"h": 4, "w": 4, "y": 0, "x": 0, "name": "d"}], "texture": "sprites/same.png", "name": "n"})"},
    SameCollection{"no sprites", R"({"texture": "sprites/same.png", "sprites": []})"},
    SameCollection{"a repeated sprite name", R"({"texture": "sprites/same.png", "sprites": [{"name": "e", "x": 0, "y": 0, "w": 4, "h": 4}, {"name": "e", "x": 4, "y": 0, "w": 4, "h": 4}]})"},
    SameCollection{"a rect outside the atlas", R"({"texture": "sprites/same.png", "sprites": [{"name": "f", "x": 0, "y": 0, "w": 4, "h": 4}, {"name": "g", "x": 62, "y": 0, "w": 4, "h": 4}]})"},
    SameCollection{"an empty rect", R"({"texture": "sprites/same.png", "sprites": [{"name": "f", "x": 0, "y": 0, "w": 0, "h": 4}]})"},
    SameCollection{"a member of its own", R"({"texture": "sprites/same.png", "comment": 1, "sprites": [{"name": "h", "x": 0, "y": 0, "w": 4, "h": 4, "note": "n"}]})"},
    SameCollection{"a member twice", R"({"texture": "sprites/same.png", "sprites": [{"name": "i", "x": 0, "x": 8, "y": 0, "w": 4, "h": 4}]})"},
    SameCollection{"an escape in a name", R"({"texture": "sprites/same.png", "sprites": [{"name": "j\u0041\n", "x": 0, "y": 0, "w": 4, "h": 4}]})"},
    SameCollection{"a letter beyond ASCII", "{\"texture\": \"sprites/same.png\", \"sprites\": [{\"name\": \"k\xC3\xA9\", \"x\": 0, \"y\": 0, \"w\": 4, \"h\": 4}]}"},
    SameCollection{"a texel size of 0", R"({"texture": "sprites/same.png", "texelSize": 0, "sprites": []})"},
    SameCollection{"a texel size as a text", R"({"texture": "sprites/same.png", "texelSize": "1", "sprites": []})"},
    SameCollection{"a border of three", R"({"texture": "sprites/same.png", "sprites": [{"name": "l", "x": 0, "y": 0, "w": 4, "h": 4, "border": [1, 1, 1]}]})"},
    SameCollection{"a pivot of three", R"({"texture": "sprites/same.png", "sprites": [{"name": "m", "x": 0, "y": 0, "w": 4, "h": 4, "pivot": [0, 0, 0]}]})"},
    SameCollection{"a fraction for a rect", R"({"texture": "sprites/same.png", "sprites": [{"name": "o", "x": 0, "y": 0, "w": 4.0, "h": 4}]})"},
    SameCollection{"a rect beyond 32 bits", R"({"texture": "sprites/same.png", "sprites": [{"name": "p", "x": 4294967296, "y": 0, "w": 4, "h": 4}]})"},
    SameCollection{"a nameless sprite", R"({"texture": "sprites/same.png", "sprites": [{"x": 0, "y": 0, "w": 4, "h": 4}]})"},
    SameCollection{"no sprites list", R"({"texture": "sprites/same.png"})"}));
// clang-format on

// The packaged collections, each through both readers.
TEST(PackagedSpriteCollections, LoadMakesWhatTheLibrarysTreeMakes) {
    // A collection already in the cache would be returned without its file being read, and the
    // comparison would prove nothing.
    SpriteCollection::ClearCache();
    int compared = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Resources::AssetRoot() / "sprites")) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        const std::string file = "sprites/" + name + ".json";
        const std::optional<std::string> text = Resources::ReadFile(file);
        // Checked before the text is used, as a file that cannot be read gives an empty optional.
        ASSERT_TRUE(text);
        if (text->find("\"texture\"") == std::string::npos) continue;  // not a collection
        SCOPED_TRACE(name);
        const auto loaded = SpriteCollection::Load(name);
        ASSERT_TRUE(loaded) << SpriteCollection::LastLoadError();
        // The texture of the loaded collection is handed on, which satisfies the comparison by
        // object and avoids loading the picture again.
        const auto parsed = SpriteCollection::Parse(*text, file, loaded->texture());
        ASSERT_TRUE(parsed);
        ExpectSameCollection(*loaded, *parsed);
        ++compared;
    }
    // Guards against passing with nothing compared, as would happen if the folder were empty or
    // the filter above skipped every file.
    EXPECT_GE(compared, 6);
    // Drops the packaged collections, so that later tests do not find them in the cache under a
    // name they use themselves.
    SpriteCollection::ClearCache();
}

}  // namespace
}  // namespace mz
