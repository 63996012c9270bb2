// Texture files: every PNG colour type decodes to the same RGBA pixels, a colour and an
// alpha file combine, and files that are damaged or declare an oversized image are
// refused with an error naming them, the oversized ones from their header alone.

#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PngChunks.h"
#include "tests/support/TempDir.h"

namespace mz {
namespace {

using test::AppendBigEndian;
using test::AppendChunk;
using test::LogCapture;
using test::TempDir;
using test::WriteBytes;

// PNG bytes of `samples` (rows from the top) in libpng's simplified `format`; a colour-
// mapped format takes `colormap` as RGBA entries.
std::string EncodePng(int width, int height, png_uint_32 format, const std::vector<std::uint8_t>& samples,
                      const std::vector<std::uint8_t>& colormap = {}) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    image.colormap_entries = static_cast<png_uint_32>(colormap.size() / 4);
    png_alloc_size_t size = 0;
    const void* map = colormap.empty() ? nullptr : colormap.data();
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, samples.data(), 0, map)) return {};
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, samples.data(), 0, map)) return {};
    bytes.resize(size);
    return bytes;
}

// A PNG whose header declares width x height RGBA pixels, followed by one tiny image
// chunk: a few hundred bytes that would ask a decoder for width * height * 4 bytes.
std::string DeclaredPng(std::uint32_t width, std::uint32_t height) {
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    AppendBigEndian(header, width);
    AppendBigEndian(header, height);
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", std::string("\x78\x9c\x03\x00\x00\x00\x00\x01", 8));
    AppendChunk(png, "IEND", "");
    return png;
}

class TextureFiles : public ::testing::Test {
protected:
    TextureFiles() {
        previousRoot_ = Resources::AssetRoot();
        Resources::SetAssetRoot(dir_.Path());
        Texture::ClearCache();
    }
    ~TextureFiles() override {
        Texture::ClearCache();
        Resources::SetAssetRoot(previousRoot_);
    }
    void Write(const std::string& name, const std::string& bytes) {
        ASSERT_FALSE(bytes.empty()) << name;
        WriteBytes(dir_ / name, bytes);
    }
    static std::vector<Color32> Pixels(const Texture& t) {
        std::vector<Color32> out;
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x) out.push_back(t.GetPixel(x, y));
        return out;
    }

    TempDir dir_;
    std::filesystem::path previousRoot_;
};

TEST_F(TextureFiles, EveryColourTypeDecodesToTheSameRgbaPixels) {
    struct Case {
        const char* name;
        png_uint_32 format;
        std::vector<std::uint8_t> samples;  // 2 x 1 pixels
        std::vector<std::uint8_t> colormap;
        std::vector<Color32> expected;
    };
    // clang-format off
    const Case cases[] = {
        {"rgba", PNG_FORMAT_RGBA, {10, 20, 30, 40, 250, 128, 0, 255}, {}, {{10, 20, 30, 40}, {250, 128, 0, 255}}},
        {"rgb", PNG_FORMAT_RGB, {10, 20, 30, 250, 128, 0}, {}, {{10, 20, 30, 255}, {250, 128, 0, 255}}},
        {"gray", PNG_FORMAT_GRAY, {0, 200}, {}, {{0, 0, 0, 255}, {200, 200, 200, 255}}},
        {"gray and alpha", PNG_FORMAT_GA, {90, 0, 255, 77}, {}, {{90, 90, 90, 0}, {255, 255, 255, 77}}},
        {"palette with transparency", PNG_FORMAT_RGBA_COLORMAP, {1, 0},
         {200, 0, 0, 255, 0, 0, 255, 0}, {{0, 0, 255, 0}, {200, 0, 0, 255}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = std::string(c.name) + ".png";
        Write(file, EncodePng(2, 1, c.format, c.samples, c.colormap));
        std::shared_ptr<Texture> t = Texture::Load(file);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->width(), 2);
        EXPECT_EQ(t->height(), 1);
        EXPECT_EQ(t->pixels().size(), 8u);
        EXPECT_EQ(Pixels(*t), c.expected);
    }
}

TEST_F(TextureFiles, RowsKeepTheirOrderFromTheTop) {
    std::vector<std::uint8_t> samples;
    for (int i = 0; i < 3 * 4; ++i) samples.insert(samples.end(), {static_cast<std::uint8_t>(i * 20), 0, 0, 255});
    Write("rows.png", EncodePng(3, 4, PNG_FORMAT_RGBA, samples));
    std::shared_ptr<Texture> t = Texture::Load("rows.png");
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->pixels().size(), samples.size());
    EXPECT_TRUE(std::equal(samples.begin(), samples.end(), t->pixels().begin()));
    EXPECT_EQ(t->GetPixel(2, 3), Color32(220, 0, 0, 255));
}

TEST_F(TextureFiles, ColourAndAlphaFilesCombine) {
    Write("c.png", EncodePng(2, 1, PNG_FORMAT_RGB, {10, 20, 30, 40, 50, 60}));
    Write("a.png", EncodePng(2, 1, PNG_FORMAT_RGB, {128, 9, 9, 255, 9, 9}));  // the red channel counts
    Write("wide.png", EncodePng(3, 1, PNG_FORMAT_RGB, std::vector<std::uint8_t>(9, 0)));
    const std::shared_ptr<Texture> colour = Texture::Load("c.png");
    std::shared_ptr<Texture> t = Texture::LoadWithAlpha("c.png", "a.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Pixels(*t), (std::vector<Color32>{{10, 20, 30, 128}, {40, 50, 60, 255}}));
    EXPECT_EQ(Texture::LoadWithAlpha("c.png", "a.png"), t) << "cached";
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->GetPixel(0, 0), Color32(10, 20, 30, 255)) << "the colour texture alone is untouched";
    LogCapture log;
    EXPECT_EQ(Texture::LoadWithAlpha("c.png", "wide.png"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "wide.png"));
}

TEST_F(TextureFiles, BadOrOversizedFilesAreRefusedWithAnErrorNamingThem) {
    const std::string good = EncodePng(2, 2, PNG_FORMAT_RGBA, std::vector<std::uint8_t>(16, 7));
    struct Case {
        const char* name;
        std::string bytes;
        const char* error;  // part of the logged line
    };
    // clang-format off
    const Case cases[] = {
        {"not-a-png.png", "just text", "cannot decode"},
        {"empty.png", "", "cannot decode"},
        {"cut-short.png", good.substr(0, good.size() / 2), "cannot decode"},
        {"huge.png", DeclaredPng(60000, 60000), "declares 60000 x 60000 pixels"},
        {"too-wide.png", DeclaredPng(Texture::kMaxFileSide + 1, 1), "declares 8193 x 1 pixels"},
        {"too-tall.png", DeclaredPng(1, Texture::kMaxFileSide + 1), "declares 1 x 8193 pixels"},
        {"widest-and-tallest.png", DeclaredPng(4000000000u, 4000000000u), "cannot decode"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(dir_ / c.name, c.bytes);
        LogCapture log;
        EXPECT_EQ(Texture::Load(c.name), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("texture ") + c.name + ": " + c.error));
        EXPECT_EQ(Texture::Load(c.name), nullptr) << "a refused file is not cached";
    }
    LogCapture log;
    EXPECT_EQ(Texture::Load("missing.png"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "texture missing.png: no such file"));
}

TEST_F(TextureFiles, PixelsAreDecodedWhenFirstNeeded) {
    Write("c.png", EncodePng(2, 1, PNG_FORMAT_RGB, {10, 20, 30, 40, 50, 60}));
    Write("a.png", EncodePng(2, 1, PNG_FORMAT_RGB, {128, 9, 9, 255, 9, 9}));
    const std::shared_ptr<Texture> t = Texture::Load("c.png");
    const std::shared_ptr<Texture> combined = Texture::LoadWithAlpha("c.png", "a.png");
    ASSERT_NE(t, nullptr);
    ASSERT_NE(combined, nullptr);
    // The header gave the size; nothing is decoded until the pixels are asked for.
    EXPECT_EQ(t->width(), 2);
    EXPECT_EQ(t->height(), 1);
    EXPECT_FALSE(t->decoded());
    EXPECT_FALSE(combined->decoded());
    EXPECT_EQ(t->GetPixel(1, 0), Color32(40, 50, 60, 255));
    EXPECT_TRUE(t->decoded());
    EXPECT_EQ(combined->pixels().size(), 8u);
    EXPECT_EQ(Pixels(*combined), (std::vector<Color32>{{10, 20, 30, 128}, {40, 50, 60, 255}}));
}

TEST_F(TextureFiles, ABodyDamagedBehindAGoodHeaderIsLoggedAndLeavesTheTextureTransparent) {
    // Whole chunks, damaged compressed data: only decoding can tell.
    std::string bytes = EncodePng(4, 4, PNG_FORMAT_RGBA, std::vector<std::uint8_t>(64, 200));
    const std::size_t idat = bytes.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    for (std::size_t i = idat + 4; i < idat + 12 && i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xFF);
    WriteBytes(dir_ / "bad-body.png", bytes);
    const std::shared_ptr<Texture> t = Texture::Load("bad-body.png");
    ASSERT_NE(t, nullptr);
    LogCapture log;
    EXPECT_EQ(t->GetPixel(0, 0), Color32(0, 0, 0, 0));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "texture bad-body.png: cannot decode"));
    EXPECT_EQ(t->pixels().size(), 64u);
}

TEST_F(TextureFiles, TheLargestSideAllowedStillLoads) {
    const int side = Texture::kMaxFileSide;
    Write("strip.png", EncodePng(side, 1, PNG_FORMAT_GRAY, std::vector<std::uint8_t>(side, 99)));
    std::shared_ptr<Texture> t = Texture::Load("strip.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), side);
    EXPECT_EQ(t->GetPixel(side - 1, 0), Color32(99, 99, 99, 255));
}

// Noise of width x height RGBA pixels: its PNG is about as large as its pixels.
std::vector<std::uint8_t> Noise(int width, int height, std::uint32_t seed) {
    std::vector<std::uint8_t> samples(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (std::uint8_t& b : samples) {
        seed = seed * 1664525u + 1013904223u;
        b = static_cast<std::uint8_t>(seed >> 24);
    }
    return samples;
}

// Large files (a texture atlas) are checked on disk at load and read whole only when
// decoded: they load, combine and fail exactly as small ones do, and a file that changed
// between the two is logged and leaves the texture transparent.
TEST_F(TextureFiles, LargeFilesAreReadWhenDecodedAndCheckedAsSmallOnesAre) {
    constexpr int kSide = 160;  // 100 KB of noise: above what is read whole at load
    const std::vector<std::uint8_t> colour = Noise(kSide, kSide, 1), alpha = Noise(kSide, kSide, 2);
    const std::string colourPng = EncodePng(kSide, kSide, PNG_FORMAT_RGBA, colour);
    const std::string alphaPng = EncodePng(kSide, kSide, PNG_FORMAT_RGBA, alpha);
    ASSERT_GT(colourPng.size(), 64u * 1024u);
    ASSERT_GT(std::count(colourPng.begin(), colourPng.end(), 'I'), 4) << "several image chunks";
    Write("big.png", colourPng);
    Write("big-alpha.png", alphaPng);

    const std::shared_ptr<Texture> t = Texture::Load("big.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), kSide);
    EXPECT_FALSE(t->decoded());
    const std::shared_ptr<Texture> combined = Texture::LoadWithAlpha("big.png", "big-alpha.png");
    ASSERT_NE(combined, nullptr);
    ASSERT_EQ(t->pixels().size(), colour.size());
    EXPECT_TRUE(std::equal(colour.begin(), colour.end(), t->pixels().begin()));
    const std::size_t last = colour.size() - 4;
    EXPECT_EQ(combined->GetPixel(kSide - 1, kSide - 1),
              Color32(colour[last], colour[last + 1], colour[last + 2], alpha[last]));

    // Refused at load with the words a small file gets.
    std::string damagedHeader = colourPng;
    damagedHeader[1] = 'X';
    std::string badBody = colourPng;
    const std::size_t idat = badBody.find("IDAT");
    for (std::size_t i = idat + 4; i < idat + 12; ++i) badBody[i] = static_cast<char>(0xFF);
    struct Case {
        const char* name;
        std::string bytes;
        const char* error;
        bool atLoad;  // refused at load; else when decoded, leaving the texture transparent
    };
    // clang-format off
    const Case cases[] = {
        {"cut-short.png", colourPng.substr(0, colourPng.size() - 100), "cannot decode (the file is cut short)", true},
        {"not-a-png.png", damagedHeader, "cannot decode (", true},
        {"bad-body.png", badBody, "cannot decode (", false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(c.name, c.bytes);
        LogCapture log;
        const std::shared_ptr<Texture> loaded = Texture::Load(c.name);
        if (c.atLoad) {
            EXPECT_EQ(loaded, nullptr);
        } else {
            ASSERT_NE(loaded, nullptr);
            EXPECT_EQ(loaded->GetPixel(0, 0), Color32(0, 0, 0, 0));
        }
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("texture ") + c.name + ": " + c.error));
    }

    // Changed between load and decoding: cut short, or replaced by another picture.
    for (const std::string& replacement : {colourPng.substr(0, colourPng.size() / 2), alphaPng + "tail"}) {
        Texture::ClearCache();
        Write("big.png", colourPng);
        const std::shared_ptr<Texture> changed = Texture::Load("big.png");
        ASSERT_NE(changed, nullptr);
        Write("big.png", replacement);
        LogCapture log;
        EXPECT_EQ(changed->GetPixel(kSide / 2, kSide / 2), Color32(0, 0, 0, 0));
        EXPECT_TRUE(
            log.Contains(LogLevel::Error, "texture big.png: cannot decode (the file changed after it was loaded)"));
    }
}

}  // namespace
}  // namespace mz
