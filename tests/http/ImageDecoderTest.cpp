#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "engine/http/ImageDecoder.h"
#include "tests/support/FuzzRegressions.h"

namespace mz {
namespace {

// A 1 x 1 opaque red PNG.
const std::vector<std::uint8_t> kPng = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53, 0xde, 0x00, 0x00, 0x00,
    0x0c, 0x49, 0x44, 0x41, 0x54, 0x08, 0xd7, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00, 0x18,
    0xdd, 0x8d, 0xb0, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

std::vector<std::uint8_t> PngDeclaring(std::uint32_t w, std::uint32_t h) {
    std::vector<std::uint8_t> bytes(kPng.begin(), kPng.begin() + 33);
    for (int i = 0; i < 4; ++i) {
        bytes[16 + i] = static_cast<std::uint8_t>(w >> (24 - 8 * i));
        bytes[20 + i] = static_cast<std::uint8_t>(h >> (24 - 8 * i));
    }
    return bytes;
}

// SOI, an APP0 segment, then a baseline frame header of the given size.
std::vector<std::uint8_t> JpegHeader(int w, int h) {
    return {0xff,
            0xd8,
            0xff,
            0xe0,
            0x00,
            0x04,
            0x4a,
            0x46,
            0xff,
            0xc0,
            0x00,
            0x0b,
            0x08,
            static_cast<std::uint8_t>(h >> 8),
            static_cast<std::uint8_t>(h),
            static_cast<std::uint8_t>(w >> 8),
            static_cast<std::uint8_t>(w),
            0x01,
            0x01,
            0x11,
            0x00};
}

TEST(ImageDecoder, ReadsTheDeclaredSizeOfPngAndJpegHeaders) {
    int w = 0, h = 0;
    ASSERT_TRUE(ImageDecoder::ReadDeclaredSize(PngDeclaring(60000, 7), w, h));
    EXPECT_EQ(w, 60000);
    EXPECT_EQ(h, 7);
    ASSERT_TRUE(ImageDecoder::ReadDeclaredSize(JpegHeader(640, 480), w, h));
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
}

struct RefusedCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* why;
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << c.name;
}

class ImageDecoderRefuses : public testing::TestWithParam<RefusedCase> {};

TEST_P(ImageDecoderRefuses, WithoutDecodingAndSaysWhy) {
    std::string why;
    EXPECT_EQ(ImageDecoder::Decode(GetParam().bytes, "picture", why), nullptr);
    EXPECT_NE(why.find(GetParam().why), std::string::npos) << why;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Images, ImageDecoderRefuses, testing::Values(
    RefusedCase{"HugePng", PngDeclaring(60000, 60000), "more than"},
    RefusedCase{"WidePng", PngDeclaring(4097, 1), "more than"},
    RefusedCase{"EmptyPng", PngDeclaring(0, 5), "none"},
    RefusedCase{"HugeJpeg", JpegHeader(65000, 65000), "more than"},
    RefusedCase{"CutShortPng", std::vector<std::uint8_t>(kPng.begin(), kPng.begin() + 20), "not a PNG or JPEG"},
    RefusedCase{"Html", {'<', 'h', 't', 'm', 'l', '>'}, "not a PNG or JPEG"},
    RefusedCase{"Empty", {}, "not a PNG or JPEG"},
    RefusedCase{"DamagedPng", PngDeclaring(16, 16), "damaged"},
    RefusedCase{"PngCutInsideItsData", std::vector<std::uint8_t>(kPng.begin(), kPng.begin() + 45), "cut short"},
    RefusedCase{"PngWithoutItsEnd", std::vector<std::uint8_t>(kPng.begin(), kPng.end() - 12), "cut short"},
    // A JPEG's first bytes (a frame header within the limit) before a picture of another
    // format, larger than the limit.
    RefusedCase{"JpegStartOverAnotherFormat", [] {
        std::vector<std::uint8_t> bytes = {0xff, 0xd8, 0xff, 0xd8, 0xff, 0xc9, 0xff, 0xff, 0x0e, 0x0c, 0x01, 0x0f, 0xff};
        const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='5000' height='5000'></svg>";
        bytes.insert(bytes.end(), svg.begin(), svg.end());
        return bytes;
    }(), "damaged"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(ImageDecoder, DecodesASmallPng) {
    std::string why;
    const auto texture = ImageDecoder::Decode(kPng, "red", why);
    ASSERT_NE(texture, nullptr) << why;
    EXPECT_EQ(texture->width(), 1);
    EXPECT_EQ(texture->height(), 1);
    const Color32 pixel = texture->GetPixel(0, 0);
    EXPECT_EQ(pixel.r, 255);
    EXPECT_EQ(pixel.g, 0);
    EXPECT_EQ(pixel.a, 255);
}

// Pictures that once hung the decoder (a PNG cut inside a chunk) or were read as another
// format than the one they start as: each is refused at once, saying why.
TEST(ImageDecoder, InputsThatOnceBrokeTheDecoderAreRefused) {
    const auto inputs = test::FuzzRegressions("image");
    ASSERT_FALSE(inputs.empty());
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.filename().string());
        std::ifstream in(input, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        std::string why;
        EXPECT_EQ(ImageDecoder::Decode(bytes, "picture", why), nullptr);
        EXPECT_NE(why.find("damaged"), std::string::npos) << why;
    }
}

}  // namespace
}  // namespace mz
