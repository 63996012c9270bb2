// Writing the art: atlases as straight-alpha PNGs, their definitions and materials,
// the index of every sprite, the plain textures, and refusing clashing names.

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "tools/artgen/ArtWriter.h"

namespace mz::artgen {
namespace {

namespace fs = std::filesystem;

// The PNG's pixels as straight RGBA, read back with libpng.
Image ReadPng(const fs::path& path) {
    // The struct must be zeroed and carry the version before libpng accepts it. A failure at
    // either read step gives an empty Image, which callers can detect with empty().
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return {};
    // Reading the header fills in the file's own format. Replacing it here, before the buffer is
    // sized and the read finished, makes libpng convert to four bytes per pixel, which the
    // indexing below relies on.
    png.format = PNG_FORMAT_RGBA;
    Image img(static_cast<int>(png.width), static_cast<int>(png.height));
    std::vector<png_byte> buf(PNG_IMAGE_SIZE(png));
    // A row stride of 0 means tightly packed rows, so no padding has to be skipped when indexing.
    if (!png_image_finish_read(&png, nullptr, buf.data(), 0, nullptr)) return {};
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            // Rows come first, four bytes to a pixel: in an image 8 wide, pixel (3, 2) starts at
            // byte (2 * 8 + 3) * 4 = 76.
            const png_byte* p = &buf[(static_cast<std::size_t>(y) * img.width() + x) * 4];
            img.Set(x, y, Pixel{p[0], p[1], p[2], p[3]});
        }
    }
    return img;
}

nlohmann::json ReadJson(const fs::path& path) {
    // A missing or malformed file makes parse throw, which fails the calling test.
    return nlohmann::json::parse(std::ifstream(path));
}

ArtSprite Solid(const std::string& name, int w, int h, Pixel p) {
    ArtSprite s;
    s.name = name;
    s.image = Image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.image.Set(x, y, p);
    return s;
}

std::vector<ArtCollection> TwoCollections() {
    ArtCollection a{"alpha", {}}, b{"beta", {}};
    // The half-transparent sprite is what tells straight alpha from premultiplied; opaque colours
    // are the same in both forms.
    a.sprites.push_back(Solid("half_red", 8, 6, Pixel{255, 0, 0, 128}));
    a.sprites.push_back(Solid("blue", 4, 4, Pixel{0, 0, 255, 255}));
    b.sprites.push_back(Solid("green", 5, 7, Pixel{0, 200, 0, 255}));
    return {a, b};
}

TEST(ArtWriter, WritesAtlasDefinitionMaterialAndIndexPerCollection) {
    test::TempDir dir;
    ASSERT_TRUE(ArtWriter::Write(dir.Path(), TwoCollections(), {Solid("picture", 3, 3, Pixel{9, 9, 9, 255})}, {}));
    for (const char* c : {"alpha", "beta"}) {
        EXPECT_TRUE(fs::exists(dir.Path() / "sprites" / (std::string(c) + ".png"))) << c;
        const auto def = ReadJson(dir.Path() / "sprites" / (std::string(c) + ".json"));
        EXPECT_EQ(def["name"], c);
        const auto mat = ReadJson(dir.Path() / "materials" / (std::string(c) + ".json"));
        EXPECT_EQ(mat["textures"]["_MainTex"], def["texture"]);
    }
    // The whole object is compared, so an extra entry, such as the plain texture "picture", would
    // fail as well as a lost one.
    EXPECT_EQ(ReadJson(dir.Path() / "sprites" / "index.json"),
              nlohmann::json::parse(R"({"half_red": "alpha", "blue": "alpha", "green": "beta"})"));
    EXPECT_EQ(ReadPng(dir.Path() / "textures" / "picture.png").At(1, 1), (Pixel{9, 9, 9, 255}));
}

// A particle system draws the whole texture of its material on every quad: each
// particle needs a texture and a material of its own, blended as it asks.
TEST(ArtWriter, WritesEachParticleAsATextureWithItsOwnMaterial) {
    test::TempDir dir;
    // The flag after each sprite selects the blending: true must lead to the additive shader,
    // false to the transparent one.
    const std::vector<ArtParticle> particles{{Solid("spark", 4, 4, Pixel{255, 255, 255, 200}), true},
                                             {Solid("smoke", 4, 4, Pixel{200, 200, 200, 100}), false}};
    ASSERT_TRUE(ArtWriter::Write(dir.Path(), TwoCollections(), {}, particles));
    // clang-format off
    const struct { const char* name; const char* shader; Pixel pixel; } cases[] = {
        {"spark", "Unlit/Additive Colored", Pixel{255, 255, 255, 200}},
        {"smoke", "Unlit/Transparent Colored", Pixel{200, 200, 200, 100}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto mat = ReadJson(dir.Path() / "materials" / (std::string(c.name) + ".json"));
        EXPECT_EQ(mat["shader"], c.shader);
        EXPECT_EQ(mat["textures"]["_MainTex"], "textures/" + std::string(c.name) + ".png");
        EXPECT_EQ(ReadPng(dir.Path() / "textures" / (std::string(c.name) + ".png")).At(2, 2), c.pixel);
    }
    // Particles are no sprites: the index does not name them.
    EXPECT_FALSE(ReadJson(dir.Path() / "sprites" / "index.json").contains("spark"));
}

TEST(ArtWriter, StoresStraightAlphaInThePng) {
    test::TempDir dir;
    ASSERT_TRUE(ArtWriter::Write(dir.Path(), TwoCollections(), {}, {}));
    const auto def = ReadJson(dir.Path() / "sprites" / "alpha.json");
    const Image atlas = ReadPng(dir.Path() / "sprites" / "alpha.png");
    ASSERT_FALSE(atlas.empty());
    // Without this flag the test would pass with nothing compared if the definition did not list
    // the sprite.
    bool found = false;
    for (const auto& s : def["sprites"]) {
        if (s["name"] != "half_red") continue;
        found = true;
        // The sprite's place is taken from the definition, so the test does not depend on how the
        // atlas is packed. The offset (3, 2) lies inside the 8 x 6 sprite, clear of its border.
        const int x = s["x"].get<int>() + 3, y = s["y"].get<int>() + 2;
        // Premultiplied data would read (128, 0, 0, 128) here.
        EXPECT_EQ(atlas.At(x, y), (Pixel{255, 0, 0, 128}));
    }
    EXPECT_TRUE(found);
}

TEST(ArtWriter, WritesEachAtlasAtHalfSizeWithItsBundleAndQualityTemplate) {
    test::TempDir dir;
    ASSERT_TRUE(ArtWriter::Write(dir.Path(), TwoCollections(), {}, {}));
    const Image full = ReadPng(dir.Path() / "sprites" / "alpha.png");
    const Image half = ReadPng(dir.Path() / "sprites" / "half" / "alpha.png");
    ASSERT_FALSE(half.empty());
    // Odd sizes round up: an atlas 13 wide gives 7, the last half column covering a single full
    // column.
    EXPECT_EQ(half.width(), (full.width() + 1) / 2);
    EXPECT_EQ(half.height(), (full.height() + 1) / 2);
    // Each half pixel is its 2 x 2 block: colours weighted by alpha, alpha averaged.
    for (int y = 0; y < half.height(); ++y)
        for (int x = 0; x < half.width(); ++x) {
            // n counts the pixels of the block that lie inside the atlas: 4 as a rule, 2 or 1 at
            // an odd right or bottom edge.
            int a = 0, r = 0, n = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    if (2 * x + dx < full.width() && 2 * y + dy < full.height()) {
                        const Pixel p = full.At(2 * x + dx, 2 * y + dy);
                        a += p.a;
                        // One pixel of red 255, alpha 128 beside three clear black ones gives a =
                        // 128 and r = 32640, so alpha 32 and red 32640 / 128 = 255. An unweighted
                        // mean would darken the red to 63.
                        r += p.r * p.a;
                        ++n;
                    }
            const Pixel h = half.At(x, y);
            // The divisions here truncate, so a difference of one is allowed for rounding.
            ASSERT_NEAR(h.a, a / n, 1) << x << "," << y;
            // A fully clear block has no weight to divide by, and its colour is left unchecked.
            if (a > 0) {
                ASSERT_NEAR(h.r, r / a, 1) << x << "," << y;
            }
        }
    const auto def = ReadJson(dir.Path() / "sprites" / "alpha.json");
    EXPECT_EQ(def["material"], "alpha") << "sprites draw with the material the quality change reaches";
    // Both bundles use the same key for a texture and differ only in the path, so one name finds
    // either size.
    EXPECT_EQ(ReadJson(dir.Path() / "text" / "TXQBundleFull.json")["textures"]["beta"], "sprites/beta.png");
    EXPECT_EQ(ReadJson(dir.Path() / "text" / "TXQBundleHalf.json")["textures"]["beta"], "sprites/half/beta.png");
    for (const char* q : {"Full", "Half"}) {
        const auto t = ReadJson(dir.Path() / "templates" / (std::string("TXQChanger") + q + ".json"));
        const auto& changer = t["components"][0];
        EXPECT_EQ(changer["type"], "TXQMaterialChanger");
        EXPECT_EQ(changer["bundleName"], std::string("TXQBundle") + q);
        // This has to stop the test on a mismatch, because index 1 is read next and a const JSON
        // array does not check its bounds.
        ASSERT_EQ(changer["materials"].size(), 2u);
        // Materials keep the order of the collections, which puts "beta" second.
        EXPECT_EQ(changer["materials"][1]["originalMaterial"], "beta");
        EXPECT_EQ(changer["materials"][1]["colorTextureName"], "beta");
    }
}

TEST(ArtWriter, RefusesASpriteNameUsedInTwoCollections) {
    test::TempDir dir;
    auto collections = TwoCollections();
    // "blue" is already in "alpha". The index maps a sprite name to one collection, so it could
    // not hold both.
    collections[1].sprites.push_back(Solid("blue", 2, 2, Pixel{0, 0, 255, 255}));
    EXPECT_FALSE(ArtWriter::Write(dir.Path(), collections, {}, {}));
    // The clash must be noticed before the index is written, so a refused run leaves none behind.
    EXPECT_FALSE(fs::exists(dir.Path() / "sprites" / "index.json"));
}

TEST(ArtWriter, ReportsAnUnwritableFolder) {
    test::TempDir dir;
    fs::create_directories(dir.Path());
    // A plain file of that name keeps the folder from being created, even for a user whom
    // permissions would not stop.
    std::ofstream(dir.Path() / "sprites") << "a file where the folder should be";
    EXPECT_FALSE(ArtWriter::Write(dir.Path(), TwoCollections(), {}, {}));
}

}  // namespace
}  // namespace mz::artgen
