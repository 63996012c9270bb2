/*
 * Pins the raw 32-bit outputs of MersenneTwister and the way RandomRange turns them into integers
 * from lo up to, but not including, hi. The raw stream is checked against stored values and, draw
 * by draw, against std::mt19937 loaded with the same seeded state. The range tests then build on
 * that stream: a draw takes one raw output, so expected draws can be worked out from the stored
 * outputs of the same seed. Generators share no state between tests, and the order of draws within
 * one generator decides each value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <sstream>
#include <vector>

#include "foundation/MersenneTwister.h"

namespace mz {
namespace {

// Outputs of the reference generator with the multiplier-69069 seeding, taken
// from an independent implementation fed the seeded state: the first six, the
// first three of the second block and the first two of the third.
struct ReferenceCase {
    int seed;
    std::uint32_t first[6];
    std::uint32_t secondBlock[3];
    std::uint32_t thirdBlock[2];
    // GoogleTest prints a parameter through this operator when a case fails; without it the struct
    // would appear as a dump of bytes.
    friend std::ostream& operator<<(std::ostream& os, const ReferenceCase& c) { return os << "seed " << c.seed; }
};

class MersenneTwisterReference : public testing::TestWithParam<ReferenceCase> {};

TEST_P(MersenneTwisterReference, MatchesTheReferenceSequence) {
    const ReferenceCase& c = GetParam();
    MersenneTwister twister(c.seed);
    std::vector<std::uint32_t> out;
    // All outputs are drawn in one run because later ones depend on the state left by earlier
    // ones. The highest index read below is 1247.
    for (int i = 0; i < 3 * MersenneTwister::N; ++i) out.push_back(twister.RandomInt());
    for (int i = 0; i < 6; ++i) EXPECT_EQ(out[i], c.first[i]) << "output " << i;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(out[623 + i], c.secondBlock[i]) << "output " << 623 + i;
    for (int i = 0; i < 2; ++i) EXPECT_EQ(out[1246 + i], c.thirdBlock[i]) << "output " << 1246 + i;
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, MersenneTwisterReference,
    testing::Values(ReferenceCase{4357,
                                  {3510405877u, 4290933890u, 2191955339u, 564929546u, 152112058u, 4262624192u},
                                  {730882493u, 2222118351u, 4107301035u},
                                  {3874949683u, 3705639611u}},
                    ReferenceCase{1,
                                  {3796174982u, 4182529786u, 2180050607u, 3809380472u, 2960793660u, 4051247694u},
                                  {751518116u, 1141860845u, 3819219948u},
                                  {486399630u, 3015544796u}},
                    ReferenceCase{5489,
                                  {876359936u, 1965004871u, 1393879085u, 653892275u, 2860206579u, 2573001103u},
                                  {998983728u, 2714958349u, 2323573434u},
                                  {557411886u, 1915053025u}},
                    ReferenceCase{2147483647,
                                  {2785876245u, 3171174249u, 3317235516u, 2806421995u, 4096930223u, 3039900637u},
                                  {367565348u, 2100081261u, 3666309228u},
                                  {2823842240u, 1125656976u}},
                    // -1 reaches the state as its low 32 bits: the reference sequence of 2^32 - 1.
                    ReferenceCase{-1,
                                  {1779771923u, 1897690223u, 161532986u, 1801366253u, 942277289u, 2032730331u},
                                  {4193558819u, 2435877226u, 916147051u},
                                  {826429316u, 3658092500u}}));

// Two separate objects are compared step by step, so a default seed other than 4357 shows up
// within the first draws.
TEST(MersenneTwister, DefaultConstructorSeedsWith4357) {
    MersenneTwister byDefault;
    MersenneTwister seeded(4357);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(byDefault.RandomInt(), seeded.RandomInt());
}

// The standard library's engine runs the same recurrence and tempering; loaded
// with our seeded state it must agree over several regenerations.
TEST(MersenneTwister, AgreesWithStandardEngineOverManyBlocks) {
    // The seeds cover a small, a negative and a nearly maximal int.
    for (const int seed : {7, -123456, 2147483640}) {
        // The conversion is modulo 2^32, so -123456 becomes 4294843840. Unsigned arithmetic also
        // lets the multiplication below wrap without undefined behaviour.
        std::uint32_t word = static_cast<std::uint32_t>(seed);
        std::ostringstream state;
        for (int i = 0; i < MersenneTwister::N; ++i) {
            state << word << ' ';
            // Each state word is the previous one times 69069: seed 7 gives 7, then 483483, and so
            // on.
            word *= 69069u;
        }
        // A position of N marks all words as used, so the first draw regenerates the block rather
        // than tempering the raw seed words.
        state << MersenneTwister::N;  // libstdc++ also reads the position within the state
        std::mt19937 standard;
        std::istringstream in(state.str());
        in >> standard;
        // A failed extraction sets the stream's fail bit; going on would compare against an engine
        // without the intended state.
        ASSERT_TRUE(in) << "seed " << seed;

        MersenneTwister twister(seed);
        for (int i = 0; i < 5 * MersenneTwister::N; ++i) {
            // Stops at the first difference, which names the output where the sequences part.
            ASSERT_EQ(twister.RandomInt(), standard()) << "seed " << seed << ", output " << i;
        }
    }
}

struct RangeCase {
    int seed;
    int lo;
    int hi;
    std::vector<int> expected;
    friend std::ostream& operator<<(std::ostream& os, const RangeCase& c) {
        return os << "seed " << c.seed << ", " << c.lo << " .. " << c.hi;
    }
};

class MersenneTwisterRange : public testing::TestWithParam<RangeCase> {};

TEST_P(MersenneTwisterRange, FoldsOutputsIntoTheRange) {
    const RangeCase& c = GetParam();
    MersenneTwister twister(c.seed);
    std::vector<int> drawn;
    for (std::size_t i = 0; i < c.expected.size(); ++i) drawn.push_back(twister.RandomRange(c.lo, c.hi));
    EXPECT_EQ(drawn, c.expected);
}

// Worked example for seed 4357: the first output 3510405877 is -784561419 as int, its magnitude
// modulo 16 is 11, and lo 0 is added. For seed 1 and -5 .. 9 the width is 14: 3796174982 gives
// magnitude 498792314, remainder 6, result 1. With the width 2147483640 the magnitudes come
// through unchanged.
INSTANTIATE_TEST_SUITE_P(Draws, MersenneTwisterRange,
                         testing::Values(
                             // Seed 4357 starts with outputs whose top bit is set (negative as int).
                             RangeCase{4357, 0, 16, {11, 14, 5, 10, 10, 0, 14, 8}},
                             RangeCase{-1, 0, 16, {3, 15, 10, 13, 9, 11, 1, 6}},
                             RangeCase{1, -5, 9, {1, 5, 6, -3, 7, -5, -5, 2}},
                             RangeCase{4357, 0, 2147483640, {784561419, 4033406, 2103011957, 564929546}}));

TEST(MersenneTwister, RangeStaysInsideForOutputsWithTheTopBitSet) {
    MersenneTwister twister(20240101);
    // Runs in step with the first generator on the same seed, so it shows the raw output behind
    // each range draw.
    MersenneTwister raw(20240101);
    int topBitOutputs = 0;
    for (int i = 0; i < 4000; ++i) {
        if (raw.RandomInt() & 0x80000000u) ++topBitOutputs;
        const int v = twister.RandomRange(0, 16);
        ASSERT_GE(v, 0) << "draw " << i;
        ASSERT_LT(v, 16) << "draw " << i;
    }
    // Guards the test itself: without such outputs the loop would say nothing about negative
    // values.
    EXPECT_GT(topBitOutputs, 0);
}

}  // namespace
}  // namespace mz
