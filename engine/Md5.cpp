/*
 * Computes a 16-byte digest from input that may arrive in pieces of any size. Update gathers bytes
 * into 64-byte blocks and hands each full one to Block, which mixes it into state_; Finish pads
 * the message through the same Update and writes out the state. length_ does double duty: its
 * remainder modulo 64 tells how much of buffer_ is filled, and its total goes into the padding.
 */
#include "engine/Md5.h"

#include <cstring>

namespace mz {
namespace {

// One constant for each of the 64 steps in Block, indexed by step number. Changing any entry would
// change the digests.
constexpr std::array<std::uint32_t, 64> kSine = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};
// Rotation for each step, four amounts repeating within each group of sixteen. All lie from 4 to
// 23, which RotateLeft relies on: a rotation by 0 would shift by 32, which is undefined for a
// 32-bit value.
constexpr std::array<int, 64> kShift = {
    7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 5,  9,  14, 20, 5,  9,
    14, 20, 5,  9,  14, 20, 5,  9,  14, 20, 4,  11, 16, 23, 4,  11, 16, 23, 4,  11, 16, 23,
    4,  11, 16, 23, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21,
};

std::uint32_t RotateLeft(std::uint32_t x, int n) {
    return (x << n) | (x >> (32 - n));
}

}  // namespace

// Finish does not restore these starting values, so each message needs a new object.
Md5::Md5() : state_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476} {}

void Md5::Block(const std::uint8_t* block) {
    std::uint32_t m[16];
    // Bytes are joined lowest first whatever the machine's byte order: 01 02 03 04 becomes
    // 0x04030201. The casts come before the shifts because a byte promoted to int could overflow
    // when moved up by 24.
    for (int i = 0; i < 16; ++i)
        m[i] = static_cast<std::uint32_t>(block[i * 4]) | (static_cast<std::uint32_t>(block[i * 4 + 1]) << 8) |
               (static_cast<std::uint32_t>(block[i * 4 + 2]) << 16) |
               (static_cast<std::uint32_t>(block[i * 4 + 3]) << 24);
    std::uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
    for (int i = 0; i < 64; ++i) {
        std::uint32_t f;
        int g;
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (d & b) | (~d & c);
            // Each group of sixteen steps visits all sixteen words once in its own order; here it
            // begins 1, 6, 11, 0.
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        // The four values move round by one place. The old d is saved first, and a is replaced
        // last because the new b still needs it.
        const std::uint32_t next = d;
        d = c;
        c = b;
        b = b + RotateLeft(a + f + kSine[static_cast<size_t>(i)] + m[g], kShift[static_cast<size_t>(i)]);
        a = next;
    }
    // Adding to the old state, not replacing it, chains the blocks, so each result depends on all
    // earlier ones.
    state_[0] += a;
    state_[1] += b;
    state_[2] += c;
    state_[3] += d;
}

void Md5::Update(std::span<const std::uint8_t> bytes) {
    // Must be read before length_ grows, since it says where in buffer_ the new bytes go.
    size_t used = static_cast<size_t>(length_ % 64);
    length_ += bytes.size();
    size_t i = 0;
    if (used > 0) {
        // With 10 bytes waiting and 70 arriving, 54 complete the block and the other 16 are kept
        // at the start of buffer_ for the next call.
        const size_t take = std::min(bytes.size(), 64 - used);
        std::memcpy(buffer_.data() + used, bytes.data(), take);
        i = take;
        used += take;
        if (used < 64) return;
        Block(buffer_.data());
    }
    for (; i + 64 <= bytes.size(); i += 64) Block(bytes.data() + i);
    if (i < bytes.size()) std::memcpy(buffer_.data(), bytes.data() + i, bytes.size() - i);
}

void Md5::Update(std::string_view text) {
    Update(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

Md5::Digest Md5::Finish() {
    // Taken before the padding is fed, because Update would count those bytes too.
    const std::uint64_t bits = length_ * 8;
    // Padding: one 1 bit, zeros up to 56 bytes mod 64, then the length in bits (little endian).
    std::array<std::uint8_t, 72> pad{};
    pad[0] = 0x80;
    const size_t used = static_cast<size_t>(length_ % 64);
    // Leaves exactly 8 bytes free in a block for the length. With 3 bytes used it adds 53; with 56
    // used there is no room left, so it adds 64 and runs into another block.
    const size_t padLength = used < 56 ? 56 - used : 120 - used;
    Update(std::span(pad.data(), padLength));
    std::array<std::uint8_t, 8> len;
    for (int i = 0; i < 8; ++i) len[static_cast<size_t>(i)] = static_cast<std::uint8_t>(bits >> (8 * i));
    // These 8 bytes complete the last block, so state_ is final once this returns.
    Update(std::span(len.data(), len.size()));
    Digest out;
    for (size_t i = 0; i < 4; ++i)
        for (size_t k = 0; k < 4; ++k) out[i * 4 + k] = static_cast<std::uint8_t>(state_[i] >> (8 * k));
    return out;
}

Md5::Digest Md5::Of(std::string_view text) {
    Md5 md5;
    md5.Update(text);
    return md5.Finish();
}

std::string Md5::Hex(const Digest& digest) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    for (std::uint8_t b : digest) {
        // High half first, so the byte 0x0a is written as 0a and each byte keeps two digits.
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 15]);
    }
    return out;
}

}  // namespace mz
