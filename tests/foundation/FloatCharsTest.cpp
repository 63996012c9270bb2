// The browser build's floating-point text (printf and strtof) against the standard
// library's to_chars and from_chars, which the desktop uses: same digits, same values.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "foundation/FloatChars.h"
#include "foundation/MersenneTwister.h"

namespace mz {
namespace {

// Without a precision argument, to_chars writes the fewest digits that read back as the same
// value, which is the yardstick for the portable form. It adds no terminating zero, so the string
// is built from the returned end pointer.
template <class F>
std::string Std(F value) {
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return std::string(buffer, r.ptr);
}
// Also checks the error code, so a failed write is reported as such and not only as a text that
// differs.
template <class F>
std::string Portable(F value) {
    char buffer[64];
    const auto r = FloatChars::portable::Scientific(buffer, buffer + sizeof buffer, value);
    EXPECT_EQ(r.ec, std::errc());
    return std::string(buffer, r.ptr);
}

TEST(FloatChars, ShortestDigitsMatchTheStandardLibrary) {
    // Includes both ends of the range and the smallest subnormal. 16777217 is 2^24 + 1, which a
    // float cannot hold, so the value tested is its rounded neighbour 16777216; 9007199254740993
    // plays the same part for double at 2^53 + 1.
    const float floats[] = {1.0f,
                            0.1f,
                            0.2f,
                            1.5f,
                            -2.25f,
                            3.14159265f,
                            1e-7f,
                            123456789.0f,
                            16777217.0f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            0.3f,
                            1.0f / 3.0f,
                            -0.0001f};
    for (const float f : floats) EXPECT_EQ(Portable(f), Std(f)) << f;
    const double doubles[] = {1.0,
                              0.1,
                              0.2,
                              0.3,
                              1.0 / 3.0,
                              2.0 / 3.0,
                              1e300,
                              5e-324,
                              123.456,
                              -98765.4321,
                              std::numeric_limits<double>::max(),
                              9007199254740993.0};
    for (const double d : doubles) EXPECT_EQ(Portable(d), Std(d)) << d;

    // And a spread of random bit patterns of both widths.
    MersenneTwister random(1234);
    // The generator has a fixed seed, so each run tests the same patterns, and the printed bits
    // are enough to reproduce a failure.
    for (int i = 0; i < 2000; ++i) {
        const std::uint32_t bits = random.RandomInt();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        // Infinities and NaNs have no digits to compare. Skipping here also drops the double of
        // this round, before its two draws are made.
        if (!std::isfinite(f)) continue;
        EXPECT_EQ(Portable(f), Std(f)) << bits;
        const std::uint64_t wide = (static_cast<std::uint64_t>(random.RandomInt()) << 32) | random.RandomInt();
        double d;
        std::memcpy(&d, &wide, sizeof d);
        if (!std::isfinite(d)) continue;
        EXPECT_EQ(Portable(d), Std(d)) << wide;
    }
}

TEST(FloatChars, WholeNumberFixedFormMatches) {
    // The values ending in .5 test ties, which go to the even neighbour: 0.5 gives 0, while 1.5
    // and 2.5 both give 2.
    const float values[] = {0.0f, 0.4f, 0.5f, 1.5f, 2.5f, -3.5f, 1234567.0f, 1.7e9f, 123.456e6f};
    for (const float v : values) {
        char a[64], b[64];
        const auto ra = std::to_chars(a, a + sizeof a, v, std::chars_format::fixed, 0);
        const auto rb = FloatChars::portable::Fixed0(b, b + sizeof b, v);
        EXPECT_EQ(std::string(b, rb.ptr), std::string(a, ra.ptr)) << v;
    }
}

TEST(FloatChars, ReadingMatches) {
    // Mixes ordinary numbers with values too large or too small for a float, texts with no number
    // at all, and numbers followed by something else. For "2e" the reading ends after the 2,
    // because an exponent needs digits.
    const std::string texts[] = {
        "0",         "1",  "-1.5", "0.1",   "3.4028235e38", "1e-45", "1e-50", "-1e-60", "1.17549435E-38",
        "123.456e2", ".5", "5.",   "1e400", "-1e400",       "abc",   "",      "1.5x",   "2e"};
    for (const std::string& t : texts) {
        float a = -7.0f, b = -7.0f;
        const auto ra = std::from_chars(t.data(), t.data() + t.size(), a, std::chars_format::general);
        const auto rb = FloatChars::portable::Read(t.data(), t.data() + t.size(), b);
        // Compares success with success, not the particular error code. Value and end position are
        // compared only where the standard library succeeded, as a failed read has no result worth
        // matching.
        EXPECT_EQ(rb.ec == std::errc(), ra.ec == std::errc()) << t;
        if (ra.ec == std::errc()) {
            EXPECT_EQ(b, a) << t;
            EXPECT_EQ(rb.ptr - t.data(), ra.ptr - t.data()) << t;
        }
    }
}

}  // namespace
}  // namespace mz
