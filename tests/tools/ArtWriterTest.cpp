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
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return {};
    png.format = PNG_FORMAT_RGBA;
    Image img(static_cast<int>(png.width), static_cast<int>(png.height));
    std::vector<png_byte> buf(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, buf.data(), 0, nullptr)) return {};
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const png_byte* p = &buf[(static_cast<std::size_t>(y) * img.width() + x) * 4];
            img.Set(x, y, Pixel{p[0], p[1], p[2], p[3]});
        }
    }
    return img;
}

nlohmann::json ReadJson(const fs::path& path) {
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
    a.sprites.push_back(Solid("half_red", 8, 6, Pixel{255, 0, 0, 128}));
    a.sprites.push_back(Solid("blue", 4, 4, Pixel{0, 0, 255, 255}));
    b.sprites.push_back(Solid("green", 5, 7, Pixel{0, 200, 0, 255}));
    return {a, b};
}

TEST(ArtWriter, WritesAtlasDefinitionMaterialAndIndexPerCollection) {
    test::TempDir dir;
    ASSERT_TRUE(ArtWriter::Write(dir.Path(), TwoCollections(), {Solid("picture", 3, 3, Pixel{9, 9, 9, 255})}));
    for (const char* c : {"alpha", "beta"}) {
        EXPECT_TRUE(fs::exists(dir.Path() / "sprites" / (std::string(c) + ".png"))) << c;
        const auto def = ReadJson(dir.Path() / "sprites" / (std::string(c) + ".json"));
        EXPECT_EQ(def["name"], c);
        const auto mat = ReadJson(dir.Path() / "materials" / (std::string(c) + ".json"));
        EXPECT_EQ(mat["textures"]["_MainTex"], def["texture"]);
    }
    EXPECT_EQ(ReadJson(dir.Path() / "sprites" / "index.json"),
              nlohmann::json::parse(R"({"half_red": "alpha", "blue": "alpha", "green": "beta"})"));
    EXPECT_EQ(ReadPng(dir.Path() / "textures" / "picture.png").At(1, 1), (Pixel{9, 9, 9, 255}));
}

TEST(ArtWriter, StoresStraightAlphaInThePng) {
    test::TempDir dir;
    ASSERT_TRUE(ArtWriter::Write(dir.Path(), TwoCollections(), {}));
    const auto def = ReadJson(dir.Path() / "sprites" / "alpha.json");
    const Image atlas = ReadPng(dir.Path() / "sprites" / "alpha.png");
    ASSERT_FALSE(atlas.empty());
    bool found = false;
    for (const auto& s : def["sprites"]) {
        if (s["name"] != "half_red") continue;
        found = true;
        const int x = s["x"].get<int>() + 3, y = s["y"].get<int>() + 2;
        // Premultiplied data would read (128, 0, 0, 128) here.
        EXPECT_EQ(atlas.At(x, y), (Pixel{255, 0, 0, 128}));
    }
    EXPECT_TRUE(found);
}

TEST(ArtWriter, RefusesASpriteNameUsedInTwoCollections) {
    test::TempDir dir;
    auto collections = TwoCollections();
    collections[1].sprites.push_back(Solid("blue", 2, 2, Pixel{0, 0, 255, 255}));
    EXPECT_FALSE(ArtWriter::Write(dir.Path(), collections, {}));
    EXPECT_FALSE(fs::exists(dir.Path() / "sprites" / "index.json"));
}

TEST(ArtWriter, ReportsAnUnwritableFolder) {
    test::TempDir dir;
    fs::create_directories(dir.Path());
    std::ofstream(dir.Path() / "sprites") << "a file where the folder should be";
    EXPECT_FALSE(ArtWriter::Write(dir.Path(), TwoCollections(), {}));
}

}  // namespace
}  // namespace mz::artgen
