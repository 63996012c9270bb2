#include "engine/render/RgbaPngReader.h"

#include <cstring>
#include <vector>

#ifdef MZ_HAVE_LIBDEFLATE
#include <libdeflate.h>
#endif

namespace mz {

bool RgbaPngReader::Available() {
#ifdef MZ_HAVE_LIBDEFLATE
    return true;
#else
    return false;
#endif
}

std::size_t RgbaPngReader::WorkBytes(int width, int height) {
    return static_cast<std::size_t>(height) * (static_cast<std::size_t>(width) * 4 + 1);
}

#ifndef MZ_HAVE_LIBDEFLATE

bool RgbaPngReader::Decode(std::span<const std::uint8_t>, int, int, std::uint8_t*) {
    return false;
}

#else

namespace {

constexpr std::size_t kSignature = 8;
constexpr std::size_t kChunkFrame = 12;  // length, type and CRC
constexpr int kBytesPerPixel = 4;

std::uint32_t BigEndian(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

bool Is(const std::uint8_t* type, const char* name) {
    return std::memcmp(type, name, 4) == 0;
}

std::uint8_t Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = p > a ? p - a : a - p, pb = p > b ? p - b : b - p, pc = p > c ? p - c : c - p;
    if (pa <= pb && pa <= pc) return static_cast<std::uint8_t>(a);
    return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

// Undoes one row's filter from `in` (the filtered bytes) into `row`, given the row above
// (null for the first). `row` may lie before `in` in the same buffer: each byte is read
// before any byte at or after it is written.
bool Unfilter(std::uint8_t filter, const std::uint8_t* in, std::uint8_t* row, const std::uint8_t* above,
              std::size_t stride) {
    constexpr std::size_t bpp = kBytesPerPixel;
    switch (filter) {
        case 0:
            std::memmove(row, in, stride);
            return true;
        case 1:
            for (std::size_t i = 0; i < stride; ++i)
                row[i] = static_cast<std::uint8_t>(in[i] + (i >= bpp ? row[i - bpp] : 0));
            return true;
        case 2:
            for (std::size_t i = 0; i < stride; ++i) row[i] = static_cast<std::uint8_t>(in[i] + (above ? above[i] : 0));
            return true;
        case 3:
            for (std::size_t i = 0; i < stride; ++i) {
                const int left = i >= bpp ? row[i - bpp] : 0, up = above ? above[i] : 0;
                row[i] = static_cast<std::uint8_t>(in[i] + ((left + up) >> 1));
            }
            return true;
        case 4:
            for (std::size_t i = 0; i < stride; ++i) {
                const int left = i >= bpp ? row[i - bpp] : 0, up = above ? above[i] : 0;
                const int upLeft = above && i >= bpp ? above[i - bpp] : 0;
                row[i] = static_cast<std::uint8_t>(in[i] + Paeth(left, up, upLeft));
            }
            return true;
        default:
            return false;
    }
}

// One decompressor for the process: textures decode on the main thread.
libdeflate_decompressor* Decompressor() {
    static libdeflate_decompressor* const d = libdeflate_alloc_decompressor();
    return d;
}

}  // namespace

bool RgbaPngReader::Decode(std::span<const std::uint8_t> file, int width, int height, std::uint8_t* out) {
    static constexpr std::uint8_t kPngSignature[kSignature] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (width < 1 || height < 1 || file.size() < kSignature || std::memcmp(file.data(), kPngSignature, kSignature) != 0)
        return false;
    const std::uint8_t* data = file.data();
    // The chunks: IHDR, IDAT, IEND and nothing else, each CRC checked.
    std::vector<std::span<const std::uint8_t> > image;
    bool header = false, ended = false;
    for (std::size_t at = kSignature; !ended;) {
        if (file.size() - at < kChunkFrame) return false;
        const std::uint32_t length = BigEndian(data + at);
        if (length > 0x7FFFFFFFu || length > file.size() - at - kChunkFrame) return false;
        const std::uint8_t* type = data + at + 4;
        const std::uint8_t* body = type + 4;
        if (libdeflate_crc32(0, type, length + 4) != BigEndian(body + length)) return false;
        if (!header) {
            // 8-bit RGBA, deflate, the one filter method, not interlaced.
            if (!Is(type, "IHDR") || length != 13 || BigEndian(body) != static_cast<std::uint32_t>(width) ||
                BigEndian(body + 4) != static_cast<std::uint32_t>(height) || body[8] != 8 || body[9] != 6 ||
                body[10] != 0 || body[11] != 0 || body[12] != 0)
                return false;
            header = true;
        } else if (Is(type, "IDAT")) {
            image.emplace_back(body, length);
        } else if (Is(type, "IEND") && length == 0) {
            ended = true;
        } else {
            return false;  // any other chunk, even one that would not change the pixels
        }
        at += kChunkFrame + length;
    }
    if (image.empty()) return false;
    std::vector<std::uint8_t> joined;
    std::span<const std::uint8_t> stream = image.front();
    if (image.size() > 1) {
        std::size_t total = 0;
        for (const auto& part : image) total += part.size();
        joined.reserve(total);
        for (const auto& part : image) joined.insert(joined.end(), part.begin(), part.end());
        stream = joined;
    }
    // A stream that declares a window under 32 KB is libpng's to judge (zlib refuses a
    // match reaching further back; libdeflate would not).
    if (stream.size() < 2 || (stream[0] >> 4) != 7) return false;
    const std::size_t stride = static_cast<std::size_t>(width) * kBytesPerPixel;
    const std::size_t rawBytes = WorkBytes(width, height);
    std::size_t consumed = 0;
    // The rows with their filter bytes, exactly, and the stream's end where the data ends.
    if (libdeflate_zlib_decompress_ex(Decompressor(), stream.data(), stream.size(), out, rawBytes, &consumed,
                                      nullptr) != LIBDEFLATE_SUCCESS ||
        consumed != stream.size())
        return false;
    // In place: row y moves from y * (stride + 1) + 1 to y * stride, ahead of what is
    // still to be read.
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
        const std::uint8_t* in = out + y * (stride + 1);
        std::uint8_t* row = out + y * stride;
        if (!Unfilter(in[0], in + 1, row, y ? row - stride : nullptr, stride)) return false;
    }
    return true;
}

#endif

}  // namespace mz
