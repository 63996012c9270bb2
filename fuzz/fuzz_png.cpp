// Arbitrary bytes as a texture file for the fast PNG reader: no crash, no sanitizer report,
// and whatever it reads libpng reads too, to the same pixels. Each chunk's CRC is made
// right first, so that mutations reach the image data rather than stop at the checksum.
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "engine/render/RgbaPngReader.h"
#include "fuzz/FuzzSupport.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "fuzz_png: %s\n", what);
    std::abort();
}

std::uint32_t BigEndian(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

std::uint32_t Crc32(const std::uint8_t* p, std::size_t n) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        crc ^= p[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Rewrites the CRC of every whole chunk after the signature.
void MendChecksums(std::vector<std::uint8_t>& file) {
    for (std::size_t at = 8; file.size() - at >= 12;) {
        const std::uint32_t length = BigEndian(&file[at]);
        if (length > file.size() - at - 12) return;
        const std::uint32_t crc = Crc32(&file[at + 4], length + 4);
        for (int i = 0; i < 4; ++i) file[at + 8 + length + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
        at += 12 + length;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    mz::fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // The header's size, as the texture reads it before decoding; bounded for memory.
    if (size < 33) return 0;
    std::vector<std::uint8_t> file(data, data + size);
    MendChecksums(file);
    const std::uint32_t width = BigEndian(&file[16]), height = BigEndian(&file[20]);
    if (width < 1 || height < 1 || width > 1024 || height > 1024) return 0;
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    std::vector<std::uint8_t> fast(mz::RgbaPngReader::WorkBytes(w, h));
    if (!mz::RgbaPngReader::Decode(std::span(file.data(), file.size()), w, h, fast.data())) return 0;
    fast.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size()))
        Fail("the fast reader read a file whose header libpng refuses");
    image.format = PNG_FORMAT_RGBA;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    if (image.width != width || image.height != height) Fail("libpng reads another size");
    std::vector<std::uint8_t> slow(PNG_IMAGE_SIZE(image));
    const bool read = png_image_finish_read(&image, nullptr, slow.data(), 0, nullptr) != 0;
    png_image_free(&image);
    if (!read) Fail("the fast reader read a file libpng refuses");
    if (slow != fast) Fail("the fast reader's pixels are not libpng's");
    return 0;
}
