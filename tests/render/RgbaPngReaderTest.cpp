// The fast PNG reader: what it reads comes out pixel for pixel as libpng's simplified
// reader gives it, every row filter included, and the art tool's atlases take it; files
// it cannot be sure of (damaged, other formats, chunks that could change colours) it
// leaves to libpng.

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/render/RgbaPngReader.h"
#include "tests/support/PngChunks.h"

namespace mz {
namespace {

using test::Chunk;

struct Encoding {
    int filters = PNG_FILTER_NONE;  // libpng's PNG_FILTER_* mask
    int level = 6;                  // deflate level
    int bitDepth = 8;
    int colourType = PNG_COLOR_TYPE_RGB_ALPHA;
    int interlace = PNG_INTERLACE_NONE;
};

// A width x height picture as libpng writes it, from RGBA `samples` (a 16-bit file repeats
// each byte; an RGB file drops the alpha).
std::string Encode(int width, int height, const std::vector<std::uint8_t>& samples, const Encoding& e) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const int channels = e.colourType == PNG_COLOR_TYPE_RGB ? 3 : 4;
    const int bytes = e.bitDepth / 8;
    std::vector<std::vector<png_byte>> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c)
                for (int b = 0; b < bytes; ++b)
                    rows[static_cast<std::size_t>(y)].push_back(
                        samples[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4 + c]);
    std::vector<png_bytep> pointers;
    for (auto& row : rows) pointers.push_back(row.data());
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_set_write_fn(
            png, &out,
            [](png_structp p, png_bytep data, png_size_t n) {
                static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<const char*>(data), n);
            },
            nullptr);
        png_set_compression_level(png, e.level);
        png_set_compression_buffer_size(png, 1 << 20);  // one image chunk
        png_set_filter(png, PNG_FILTER_TYPE_BASE, e.filters);
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), e.bitDepth,
                     e.colourType, e.interlace, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
        png_write_info(png, info);
        png_write_image(png, pointers.data());
        png_write_end(png, nullptr);
    } else {
        out.clear();
    }
    png_destroy_write_struct(&png, &info);
    return out;
}

// libpng's simplified reading of `file` as RGBA, as textures decode without the fast reader.
std::optional<std::vector<std::uint8_t>> ReadWithLibpng(const std::string& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    const bool ok = png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
    png_image_free(&image);
    if (!ok) return std::nullopt;
    return pixels;
}

// The fast reader's pixels of `file`, or none when it leaves the file to libpng.
std::optional<std::vector<std::uint8_t>> ReadFast(const std::string& file, int width, int height) {
    std::vector<std::uint8_t> work(RgbaPngReader::WorkBytes(width, height));
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
    if (!RgbaPngReader::Decode(std::span(bytes, file.size()), width, height, work.data())) return std::nullopt;
    work.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    return work;
}

// Smooth gradients, noise, fully transparent and fully opaque patches: every filter wins
// somewhere, and the rows differ from the ones above them.
std::vector<std::uint8_t> Picture(int width, int height) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    std::uint32_t seed = 7;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &px[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4];
            seed = seed * 1664525u + 1013904223u;
            const bool noisy = (x / 16 + y / 16) % 3 == 0;
            p[0] = static_cast<std::uint8_t>(noisy ? seed >> 24 : x * 2);
            p[1] = static_cast<std::uint8_t>(noisy ? seed >> 16 : y * 3);
            p[2] = static_cast<std::uint8_t>(x * y);
            p[3] = static_cast<std::uint8_t>(x < 20 ? 0 : x > 100 ? 255 : (x + y) * 5);
        }
    return px;
}

// Large enough that libpng declares the full 32 KB window.
constexpr int kWidth = 128, kHeight = 72;

TEST(RgbaPngReader, ReadsEveryRowFilterAsLibpngDoes) {
    ASSERT_TRUE(RgbaPngReader::Available());
    const std::vector<std::uint8_t> picture = Picture(kWidth, kHeight);
    struct Case {
        const char* name;
        int filters;
        int level;
    };
    const Case cases[] = {
        {"none", PNG_FILTER_NONE, 3},   {"sub", PNG_FILTER_SUB, 6},
        {"up", PNG_FILTER_UP, 6},       {"average", PNG_FILTER_AVG, 6},
        {"Paeth", PNG_FILTER_PAETH, 9}, {"adaptive", PNG_ALL_FILTERS, 6},
        {"stored", PNG_FILTER_NONE, 0}, {"adaptive, fast", PNG_ALL_FILTERS, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = Encode(kWidth, kHeight, picture, {c.filters, c.level});
        ASSERT_FALSE(file.empty());
        const std::optional<std::vector<std::uint8_t>> fast = ReadFast(file, kWidth, kHeight);
        ASSERT_TRUE(fast.has_value());
        EXPECT_EQ(*fast, picture);
        EXPECT_EQ(*fast, ReadWithLibpng(file));
    }
}

TEST(RgbaPngReader, TheArtToolsAtlasesTakeIt) {
    for (const char* atlas : {"sprites/splash.png", "sprites/board.png", "sprites/half/ui.png"}) {
        SCOPED_TRACE(atlas);
        const std::optional<std::string> file = Resources::ReadFile(atlas);
        ASSERT_TRUE(file.has_value());
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_memory(&image, file->data(), file->size()));
        const int width = static_cast<int>(image.width), height = static_cast<int>(image.height);
        png_image_free(&image);
        const std::optional<std::vector<std::uint8_t>> fast = ReadFast(*file, width, height);
        ASSERT_TRUE(fast.has_value());
        EXPECT_EQ(*fast, ReadWithLibpng(*file));
    }
}

std::uint32_t BigEndian(const std::string& s, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[at + 2])) << 8 | static_cast<std::uint8_t>(s[at + 3]);
}

// `file` with `chunk` inserted before its chunk of `type` (first one).
std::string InsertBefore(const std::string& file, const std::string& type, const std::string& chunk) {
    const std::size_t at = file.find(type) - 4;
    return file.substr(0, at) + chunk + file.substr(at);
}

TEST(RgbaPngReader, LeavesToLibpngWhatItCannotBeSureOf) {
    const std::vector<std::uint8_t> picture = Picture(kWidth, kHeight);
    const std::string good = Encode(kWidth, kHeight, picture, {});
    ASSERT_TRUE(ReadFast(good, kWidth, kHeight).has_value());
    const std::size_t idat = good.find("IDAT");
    const std::size_t idatLength = BigEndian(good, idat - 4);
    // The image data whole, its checksum wrong: libpng refuses the chunk.
    std::string badCrc = good;
    const std::size_t crcAt = idat + 4 + idatLength;
    badCrc[crcAt] = static_cast<char>(badCrc[crcAt] ^ 0x10);
    // The image data split by a text chunk: libpng's to refuse.
    const std::string body = good.substr(idat + 4, idatLength);
    const std::string split = good.substr(0, idat - 4) + Chunk("IDAT", body.substr(0, 100)) +
                              Chunk("tEXt", std::string("Title\0x", 7)) + Chunk("IDAT", body.substr(100)) +
                              good.substr(idat + 8 + idatLength);
    // The last chunk an end chunk with a body.
    const std::string longEnd = good.substr(0, good.size() - 12) + Chunk("IEND", "x");
    // Bytes after the end of the compressed stream.
    const std::string trailing =
        good.substr(0, idat - 4) + Chunk("IDAT", body + "xy") + good.substr(idat + 8 + idatLength);
    // Two image chunks, as the art tool writes its atlases: still read.
    const std::string twoChunks = good.substr(0, idat - 4) + Chunk("IDAT", body.substr(0, 100)) +
                                  Chunk("IDAT", body.substr(100)) + good.substr(idat + 8 + idatLength);
    EXPECT_EQ(ReadFast(twoChunks, kWidth, kHeight), picture);
    struct Case {
        const char* name;
        std::string file;
        int width = kWidth;
        int height = kHeight;
    };
    const Case cases[] = {
        {"a damaged checksum", badCrc},
        {"a gamma chunk", InsertBefore(good, "IDAT", Chunk("gAMA", std::string("\x00\x00\xAF\xC8", 4)))},
        {"an unknown critical chunk", InsertBefore(good, "IDAT", Chunk("XYZW", "data"))},
        {"a text chunk", InsertBefore(good, "IDAT", Chunk("tEXt", std::string("Title\0x", 7)))},
        {"an end chunk with a body", longEnd},
        {"image chunks split by another", split},
        {"16 bits a sample", Encode(kWidth, kHeight, picture, {PNG_FILTER_NONE, 6, 16})},
        {"no alpha", Encode(kWidth, kHeight, picture, {PNG_FILTER_NONE, 6, 8, PNG_COLOR_TYPE_RGB})},
        {"interlaced",
         Encode(kWidth, kHeight, picture, {PNG_FILTER_NONE, 6, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_ADAM7})},
        {"a small window", Encode(8, 8, picture, {}), 8, 8},
        {"data after the stream", trailing},
        {"a width other than the header's", good, kWidth + 1},
        {"cut short", good.substr(0, good.size() - 200)},
        {"no end chunk", good.substr(0, good.size() - 12)},
        {"not a PNG", "GIF89a" + good.substr(6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.file.empty());
        EXPECT_FALSE(ReadFast(c.file, c.width, c.height).has_value());
    }
}

}  // namespace
}  // namespace mz
