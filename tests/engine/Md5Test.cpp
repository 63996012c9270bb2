// The MD5 digest against the test suite of its RFC, fed whole and in pieces.

#include <gtest/gtest.h>

#include <string>

#include "engine/Md5.h"

namespace mz {
namespace {

struct Vector {
    const char* message;
    const char* digest;
};

// clang-format off
constexpr Vector kRfcSuite[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890", "57edf4a22be3c955ac49da2e2107b67a"},
};
// clang-format on

TEST(Md5, DigestsOfTheRfcTestSuite) {
    for (const Vector& v : kRfcSuite) EXPECT_EQ(Md5::Hex(Md5::Of(v.message)), v.digest) << '"' << v.message << '"';
}

// Pieces that cross the 64-byte blocks and the 56-byte padding edge give the same digest.
TEST(Md5, FeedingInPiecesGivesTheDigestOfTheWhole) {
    const std::string text = kRfcSuite[6].message;
    for (size_t piece : {1u, 3u, 55u, 56u, 63u, 64u, 65u}) {
        Md5 md5;
        for (size_t i = 0; i < text.size(); i += piece) md5.Update(std::string_view(text).substr(i, piece));
        EXPECT_EQ(Md5::Hex(md5.Finish()), kRfcSuite[6].digest) << "pieces of " << piece;
    }
}

// 55, 56 and 64 bytes: padding in the same block, in a second block, after a full block.
TEST(Md5, MessagesAroundThePaddingEdge) {
    EXPECT_EQ(Md5::Hex(Md5::Of(std::string(55, 'x'))), "04364420e25c512fd958a70738aa8f72");
    EXPECT_EQ(Md5::Hex(Md5::Of(std::string(56, 'x'))), "668a72d5ba17f08e62dabcafad6db14b");
    EXPECT_EQ(Md5::Hex(Md5::Of(std::string(64, 'x'))), "c1bb4f81d892b2d57947682aeb252456");
}

}  // namespace
}  // namespace mz
