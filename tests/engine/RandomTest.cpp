/*
 * Checks the integer, float and unit draws of Random at the places where such code tends to slip:
 * the ends of a range, reversed ends, and widths that overflow. Integer ranges leave out max,
 * while float ranges and Value may touch both ends. Statistical checks stay repeatable because the
 * fixture seeds the shared generator first; the UnitFromBits tests pass their bits in and need no
 * seed, and the seed test sets its own.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <map>
#include <vector>

#include "engine/Random.h"

namespace mz {
namespace {

// Large enough that missing a value by chance is out of the question: in the widest covered range,
// {-3, 2}, one value is skipped with odds of 0.8 to the power 4000.
constexpr int kDraws = 4000;

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { Random::InitState(20240601u); }
};

struct IntCase {
    int min;
    int max;
};

class RandomIntRangeTest : public RandomTest, public ::testing::WithParamInterface<IntCase> {};

TEST_P(RandomIntRangeTest, CoversEveryValueFromMinAndNeverMax) {
    const auto [min, max] = GetParam();
    std::map<int, int> seen;
    for (int i = 0; i < kDraws; ++i) {
        const int v = Random::Range(min, max);
        ASSERT_GE(v, min);
        ASSERT_LT(v, max);
        ++seen[v];
    }
    // Together with the two asserts this proves full coverage: {-3, 2} must give 5 keys, -3 to 1.
    // Widening to long long keeps the subtraction from overflowing int. A new case has to stay far
    // narrower than kDraws.
    EXPECT_EQ(seen.size(), static_cast<size_t>(static_cast<long long>(max) - min));
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomIntRangeTest,
                         ::testing::Values(IntCase{0, 1}, IntCase{0, 3}, IntCase{-3, 2}, IntCase{5, 6},
                                           IntCase{INT_MAX - 3, INT_MAX}, IntCase{INT_MIN, INT_MIN + 4}));

TEST_F(RandomTest, IntRangeGivesMinWhenMaxIsNotAboveIt) {
    // A reversed range is not swapped, unlike the float overload: {5, 2} gives 5. For {INT_MAX,
    // INT_MIN} a width computed in int would overflow.
    const IntCase cases[] = {{5, 5}, {5, 2}, {0, -1}, {INT_MAX, INT_MIN}, {INT_MIN, INT_MIN}};
    for (const auto& [min, max] : cases) {
        EXPECT_EQ(Random::Range(min, max), min) << min << ", " << max;
    }
}

TEST_F(RandomTest, TheWidestIntRangeReachesBothSignsAndNeverMax) {
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < kDraws; ++i) {
        // The width here is 4294967295, which fits 32 unsigned bits but not an int.
        const int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_NE(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative);
    EXPECT_TRUE(positive);
}

TEST_F(RandomTest, IntRangeIsEvenlySpread) {
    std::vector<int> counts(10, 0);
    constexpr int kMany = 50000;
    for (int i = 0; i < kMany; ++i) ++counts[static_cast<size_t>(Random::Range(0, 10))];
    for (int count : counts) {
        // Each bucket expects 5000 hits and may hold 4501 to 5499. The standard deviation is about
        // 67, so the margin is over seven deviations.
        EXPECT_GT(count, kMany / 10 * 9 / 10);
        EXPECT_LT(count, kMany / 10 * 11 / 10);
    }
}

TEST(RandomUnitFromBits, ReachesBothEndsOfTheUnitInterval) {
    EXPECT_EQ(Random::UnitFromBits(0u), 0.0f);
    // The expected values fit a rule that drops the low 8 bits and divides the other 24 by
    // 0xFFFFFF: 0xFF becomes 0, 0x100 becomes 1 / 16777215.
    EXPECT_EQ(Random::UnitFromBits(0xFFu), 0.0f);
    EXPECT_EQ(Random::UnitFromBits(0xFFFFFFFFu), 1.0f);
    EXPECT_GT(Random::UnitFromBits(0x100u), 0.0f);
    EXPECT_LT(Random::UnitFromBits(0xFFFFFEFFu), 1.0f);
    EXPECT_NEAR(Random::UnitFromBits(0x80000000u), 0.5f, 1e-6f);
}

TEST(RandomUnitFromBits, NeverDecreasesAsTheBitsGrow) {
    float previous = -1.0f;
    // The counter has 64 bits because a 32-bit one would wrap and the condition would hold
    // forever. The step gives 256 samples and also varies the low bits.
    for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 0x01000193u) {
        const float v = Random::UnitFromBits(static_cast<std::uint32_t>(bits));
        ASSERT_GE(v, previous);
        previous = v;
    }
}

TEST_F(RandomTest, ValueStaysInTheClosedUnitInterval) {
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < kDraws; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
}

struct FloatCase {
    float min;
    float max;
};

class RandomFloatRangeTest : public RandomTest, public ::testing::WithParamInterface<FloatCase> {};

TEST_P(RandomFloatRangeTest, StaysBetweenTheEndsInEitherOrder) {
    const auto [a, b] = GetParam();
    const float lo = std::min(a, b);
    const float hi = std::max(a, b);
    for (int i = 0; i < kDraws; ++i) {
        const float v = Random::Range(a, b);
        // For {-FLT_MAX, FLT_MAX} the difference of the ends is infinite, so scaling it directly
        // would give infinity or NaN.
        ASSERT_TRUE(std::isfinite(v)) << v;
        ASSERT_GE(v, lo);
        ASSERT_LE(v, hi);
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomFloatRangeTest,
                         ::testing::Values(FloatCase{0.0f, 1.0f}, FloatCase{-2.5f, 7.25f}, FloatCase{3.0f, -3.0f},
                                           FloatCase{0.1f, 0.1f}, FloatCase{1.0f, 1.0000001f},
                                           FloatCase{-FLT_MAX, FLT_MAX}, FloatCase{1e30f, 3e38f},
                                           FloatCase{16777216.0f, 16777220.0f}));

TEST_F(RandomTest, FloatRangeWithEqualEndsGivesThatValue) {
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(Random::Range(-0.0f, -0.0f), 0.0f);
}

TEST(RandomSeed, SameSeedRepeatsTheSequenceAndAnotherSeedDoesNot) {
    auto draw = [] {
        std::vector<double> values;
        for (int i = 0; i < 64; ++i) {
            // A double holds these ints and floats exactly, so the vectors can be compared with
            // plain equality.
            values.push_back(Random::Range(0, 1000));
            values.push_back(Random::Range(-1.0f, 1.0f));
            values.push_back(Random::Value());
        }
        return values;
    };
    Random::InitState(7u);
    const auto first = draw();
    Random::InitState(7u);
    EXPECT_EQ(draw(), first);
    Random::InitState(8u);
    EXPECT_NE(draw(), first);
}

}  // namespace
}  // namespace mz
