/*
 * Checks the helpers that read numbers from loose text, tell the time, format remaining seconds,
 * round, convert hex, load text assets and write debug lines. Much of it is table-driven: a small
 * struct holds input and expected output, and one parameterised test runs over the rows. Several
 * helpers depend on process-wide state such as the clock source, number locale, language, asset
 * root and debug flag. Tests that replace the clock, locale, language or asset root put it back
 * afterwards, either in TearDown() or at the end of the body, so that later tests do not inherit
 * it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "foundation/T.h"
#include "foundation/Utils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace mz {
namespace {

// ---- Lenient readers ----------------------------------------------------------

struct IntCase {
    const char* text;
    int expected;
};

class UtilsParseInt : public ::testing::TestWithParam<IntCase> {};

// Digits are collected from anywhere in the text and everything else is skipped, so "1.5" reads as
// 15. One or more minus signs in any place make the result negative, hence "1-2" gives -12 and
// "--5" gives -5. Too many digits wrap at 32 bits: 9999999999 less 2 * 2^32 is 1410065407.
TEST_P(UtilsParseInt, ReadsOnlyDigitsAndAnyMinus) {
    EXPECT_EQ(Utils::ParseInt(GetParam().text), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, UtilsParseInt, ::testing::Values(
    IntCase{"12", 12}, IntCase{"-12", -12}, IntCase{"1-2", -12}, IntCase{"12-", -12},
    IntCase{"--5", -5}, IntCase{"a1b2", 12}, IntCase{"1.5", 15}, IntCase{"1e5", 15},
    IntCase{" 4 2 ", 42}, IntCase{"", 0}, IntCase{"-", 0}, IntCase{"007", 7},
    IntCase{"\xD9\xA1\xD9\xA2", 0},  // Arabic-Indic digits are not 0-9
    IntCase{"2147483647", 2147483647}, IntCase{"2147483648", -2147483647 - 1},
    IntCase{"-2147483648", -2147483647 - 1}, IntCase{"4294967296", 0},
    IntCase{"9999999999", 1410065407}));
// clang-format on

TEST(UtilsParse, NullTextsReadAsDefaults) {
    // A typed null pointer picks the text overload. Both a null text and an argument without a
    // value read as zero or false and do not throw.
    const char* none = nullptr;
    EXPECT_EQ(Utils::ParseInt(none), 0);
    EXPECT_EQ(Utils::ParseLong(none), 0);
    EXPECT_EQ(Utils::ParseFloat(none), 0.0f);
    EXPECT_FALSE(Utils::ParseBool(none));
    EXPECT_EQ(Utils::ParseInt(FormatArg()), 0);
    EXPECT_EQ(Utils::ParseLong(FormatArg(nullptr)), 0);
    EXPECT_EQ(Utils::ParseFloat(FormatArg()), 0.0f);
    EXPECT_FALSE(Utils::ParseBool(FormatArg()));
}

// The value is turned into text first and the digits are read from that. 1.5f becomes "1.5" and so
// 15, 1e8f becomes "1E+08" and so 108, and true has no digits at all, which gives 0.
TEST(UtilsParse, ObjectsAreReadThroughTheirTextForm) {
    EXPECT_EQ(Utils::ParseInt(FormatArg(-7)), -7);
    EXPECT_EQ(Utils::ParseInt(FormatArg(1.5f)), 15);
    EXPECT_EQ(Utils::ParseInt(FormatArg(1e8f)), 108);  // "1E+08"
    EXPECT_EQ(Utils::ParseInt(FormatArg(true)), 0);
    EXPECT_EQ(Utils::ParseInt(std::string("x-3")), -3);
    EXPECT_EQ(Utils::ParseLong(FormatArg(std::int64_t{1} << 40)), std::int64_t{1} << 40);
    EXPECT_EQ(Utils::ParseFloat(FormatArg(2.25f)), 2.25f);
    EXPECT_EQ(Utils::ParseFloat(FormatArg(-3)), -3.0f);
}

// The int result is the low 32 bits of the full number: 3000000000 - 2^32 = -1294967296, and
// -5000000000 + 2^32 = -705032704. INT64_MIN has 32 zero bits at the bottom, so it reads as 0.
TEST(UtilsParse, IntegerObjectsReadAsTheDigitsOfTheirDecimalText) {
    struct Case {
        FormatArg value;
        int expectedInt;
        std::int64_t expectedLong;
    };
    // clang-format off
    const Case cases[] = {
        {FormatArg(std::int64_t{3000000000}), -1294967296, 3000000000},
        {FormatArg(std::int64_t{-5000000000}), -705032704, -5000000000},
        {FormatArg(INT64_MIN), 0, INT64_MIN},
        {FormatArg(std::uint64_t{18446744073709551615u}), -1, -1},
        {FormatArg(std::uint32_t{4294967295u}), -1, 4294967295},
        {FormatArg(static_cast<short>(-12)), -12, -12},
        {FormatArg("a-1b2"), -12, -12},
        {FormatArg(std::string_view("9999999999")), 1410065407, 9999999999},
        {FormatArg('7'), 7, 7},  // a character is its own text
        {FormatArg(1.5), 15, 15},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.ToText());
        EXPECT_EQ(Utils::ParseInt(c.value), c.expectedInt);
        EXPECT_EQ(Utils::ParseLong(c.value), c.expectedLong);
        // Reading the argument directly must agree with reading its text, so any shortcut for
        // integers has to wrap in the same way as the digit reader.
        EXPECT_EQ(Utils::ParseInt(c.value), Utils::ParseInt(c.value.ToText()));
        EXPECT_EQ(Utils::ParseLong(c.value), Utils::ParseLong(c.value.ToText()));
    }
}

// 2^63 does not fit and wraps to INT64_MIN, and 2^64 wraps to 0. The rule about minus signs in any
// place is the same as for ParseInt().
TEST(UtilsParse, LongKeepsSixtyFourBitsAndWrapsBeyond) {
    EXPECT_EQ(Utils::ParseLong("9999999999"), 9999999999LL);
    EXPECT_EQ(Utils::ParseLong("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(Utils::ParseLong("9223372036854775808"), INT64_MIN);
    EXPECT_EQ(Utils::ParseLong("18446744073709551616"), 0);
    EXPECT_EQ(Utils::ParseLong("id:12-34"), -1234);
}

struct FloatCase {
    const char* text;
    float expected;
};

class UtilsParseFloat : public ::testing::TestWithParam<FloatCase> {};

// Unlike the integer reader, the whole text must fit the format, so "1.5f" gives 0, though blanks
// around it are allowed. Commas before the point are skipped without checking the grouping: "1,5"
// is 15. A comma at the start or after the point spoils the number. 16777217 is 2^24 + 1, which a
// float cannot hold, and a value beyond the float range gives 0.
TEST_P(UtilsParseFloat, ReadsTheInvariantFormatOrZero) {
    EXPECT_EQ(Utils::ParseFloat(GetParam().text), GetParam().expected) << GetParam().text;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, UtilsParseFloat, ::testing::Values(
    FloatCase{"1.5", 1.5f}, FloatCase{" 1.5\t", 1.5f}, FloatCase{"-1.5", -1.5f}, FloatCase{"+2", 2.0f},
    FloatCase{"1,000.5", 1000.5f}, FloatCase{"1,2,3", 123.0f}, FloatCase{"1,5", 15.0f},
    FloatCase{".5", 0.5f}, FloatCase{"5.", 5.0f}, FloatCase{"1e3", 1000.0f}, FloatCase{"1E-2", 0.01f},
    FloatCase{"2.5e+1", 25.0f}, FloatCase{"0.1", 0.1f}, FloatCase{"16777217", 16777216.0f},
    FloatCase{",5", 0.0f}, FloatCase{"1.5,0", 0.0f}, FloatCase{"1e", 0.0f}, FloatCase{"1.5f", 0.0f},
    FloatCase{"abc", 0.0f}, FloatCase{"", 0.0f}, FloatCase{"-", 0.0f}, FloatCase{".", 0.0f},
    FloatCase{"- 1", 0.0f}, FloatCase{"0x10", 0.0f}, FloatCase{"1 2", 0.0f}, FloatCase{"NaN", 0.0f},
    FloatCase{"Infinity", 0.0f}, FloatCase{"1e39", 0.0f}));
// clang-format on

TEST(UtilsParse, FloatIgnoresThePlayersLocale) {
    // The locale is global, so the old one is saved and put back at the end. The checks in between
    // are EXPECT, not ASSERT, so a failure does not skip the restore.
    const NumberLocale saved = Sprintf::Locale();
    Sprintf::SetLocale({",", ".", "-"});
    EXPECT_EQ(Utils::ParseFloat("1.5"), 1.5f);
    EXPECT_EQ(Utils::ParseFloat(FormatArg(1.5f)), 1.5f);
    // With the swapped separators, 1.5f must still turn into text with a point for the readers and
    // ParseString() to work.
    EXPECT_EQ(Utils::ParseInt(FormatArg(1.5f)), 15);
    EXPECT_EQ(Utils::ParseString(FormatArg(0.25f)), "0.25");
    Sprintf::SetLocale(saved);
}

// The comparison is exact: no trimming, no other casing and no numbers. An argument is compared
// through its text, so true passes as "True" while 1 becomes "1" and fails.
TEST(UtilsParse, BoolIsTrueOnlyForTwoSpellings) {
    EXPECT_TRUE(Utils::ParseBool("True"));
    EXPECT_TRUE(Utils::ParseBool("true"));
    for (const char* text : {"TRUE", " true", "true ", "1", "yes", "", "False"}) {
        EXPECT_FALSE(Utils::ParseBool(text)) << text;
    }
    EXPECT_TRUE(Utils::ParseBool(FormatArg(true)));
    EXPECT_FALSE(Utils::ParseBool(FormatArg(false)));
    EXPECT_TRUE(Utils::ParseBool(FormatArg("true")));
    EXPECT_FALSE(Utils::ParseBool(FormatArg(1)));
}

// No value gives nullopt, which a caller can tell apart from an empty string.
TEST(UtilsParse, StringOfNoValueIsReportedToTheCaller) {
    EXPECT_EQ(Utils::ParseString(FormatArg()), std::nullopt);
    EXPECT_EQ(Utils::ParseString(FormatArg(42)), "42");
    EXPECT_EQ(Utils::ParseString(FormatArg(false)), "False");
    EXPECT_EQ(Utils::ParseString(FormatArg("")), "");
}

// There is no range check, so non-digits give odd numbers: 'a' is 97 - 48 = 49 and a space is 32 -
// 48 = -16.
TEST(UtilsParse, CharToNumberIsTheCodeMinusZero) {
    EXPECT_EQ(Utils::CharToNumber(u'0'), 0);
    EXPECT_EQ(Utils::CharToNumber(u'9'), 9);
    EXPECT_EQ(Utils::CharToNumber(u'a'), 49);
    EXPECT_EQ(Utils::CharToNumber(u' '), -16);
}

// ---- Clock ------------------------------------------------------------------------

class UtilsClock : public ::testing::Test {
protected:
    // The clock override is global. Passing null brings back the real clock even when a test has
    // failed.
    void TearDown() override { Utils::SetClockForTesting(nullptr); }
    // Freezes the clock: each later reading returns this same value, so results do not depend on
    // how long the test runs.
    void SetNowMillis(std::int64_t ms) {
        Utils::SetClockForTesting([ms] { return ms; });
    }
};

// The 999 milliseconds are cut off, not rounded up to the next second.
TEST_F(UtilsClock, SecondsDropTheFraction) {
    SetNowMillis(1700000000999);
    EXPECT_EQ(Utils::GetUnixTimestamp(), 1700000000);
    EXPECT_EQ(Utils::HelperGetRealUnixTimestamp(), 1700000000);
    EXPECT_EQ(Utils::GetUnixTimestampMilli(), 1700000000999);
}

// Relative is the given time minus now, and absolute is now plus the offset, so one undoes the
// other as long as neither result has to be clamped.
TEST_F(UtilsClock, RelativeAndAbsoluteTimesAreOffsetsFromNow) {
    SetNowMillis(1700000000000);
    EXPECT_EQ(Utils::TsToRelative(1700000060), 60);
    EXPECT_EQ(Utils::TsToRelative(1699999000), -1000);
    EXPECT_EQ(Utils::TsToAbsolute(-30), 1699999970);
    for (int t : {0, 1, 1700000000, -5, 2147483647}) EXPECT_EQ(Utils::TsToAbsolute(Utils::TsToRelative(t)), t);
}

// 1700000000 + 1000000000 exceeds the int range and stops at 2147483647. The smallest int plus now
// is -447483648, which fits and is left as it is. -2000000000 minus now falls below the range and
// stops at the minimum.
TEST_F(UtilsClock, FarOffTimesClampInsteadOfWrappingIntoThePast) {
    SetNowMillis(1700000000000);
    EXPECT_EQ(Utils::TsToAbsolute(1000000000), 2147483647);
    EXPECT_EQ(Utils::TsToAbsolute(-2147483647 - 1), -447483648);
    EXPECT_EQ(Utils::TsToRelative(-2000000000), -2147483647 - 1);
}

// At 2^31 seconds the timestamp itself wraps to the smallest int and is not clamped.
// TsToAbsolute() works from this wrapped now: -2147483648 + 2147483647 = -1.
TEST_F(UtilsClock, ThirtyTwoBitSecondsWrapPast2038) {
    SetNowMillis(2147483648000);
    EXPECT_EQ(Utils::GetUnixTimestamp(), -2147483647 - 1);
    EXPECT_EQ(Utils::TsToAbsolute(2147483647), -1);
}

TEST_F(UtilsClock, RealClockIsUtcUnixTime) {
    Utils::SetClockForTesting(nullptr);
    // The game's reading is bracketed by two readings of the system clock, so the test does not
    // depend on the current date.
    const long long before = static_cast<long long>(std::time(nullptr));
    const long long now = Utils::GetUnixTimestamp();
    const long long after = static_cast<long long>(std::time(nullptr));
    // time() reads the coarse clock, which may lag the precise one by a tick: near a
    // second's edge the game's reading can already be one second on.
    EXPECT_GE(now, before);
    EXPECT_LE(now, after + 1);
    EXPECT_LE(Utils::GetUnixTimestampMilli() / 1000 - after, 1);
}

// ---- Time-left texts ----------------------------------------------------------------

struct TimeCase {
    int seconds;
    const char* expected;
};

// Lets the test framework print a failing row as seconds and expected text instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const TimeCase& c) {
    return os << c.seconds << " -> " << c.expected;
}

// English without a translations table unless a test installs one.
class UtilsTimeLeft : public ::testing::Test {
protected:
    // The language is fixed so that the expected texts do not depend on the machine running the
    // tests.
    void SetUp() override { UseLanguage("en_US", {}); }
    void TearDown() override {
        T::SetDeviceLanguageSource(nullptr);
        T::SetTranslationsSource(nullptr);
        T::Reset();
    }
    // Both sources hold their own copies of the code and the table, so they stay valid after this
    // call returns. T::Reset() comes after both have been replaced, and TearDown() keeps to the
    // same order.
    static void UseLanguage(std::string code, std::vector<T::Language> table) {
        T::SetDeviceLanguageSource([code] { return code; });
        T::SetTranslationsSource([table] { return table; });
        T::Reset();
    }
    // Has no entry for a single day on its own, which is what the "1 Tage" expectations rely on.
    static T::Language German() {
        return {2,
                "de",
                {{"%d days", "%d Tage"},
                 {"%d days %d hours", "%d T. %d Std."},
                 {"%d hours %d minutes", "%d Std. %d Min."},
                 {"%d hours", "%d Stunden"},
                 {"%d seconds", "%d Sekunden"}}};
    }
};

// Joins the language setup with a table row, so the formatter suites below share the same SetUp()
// and TearDown().
class UtilsTimeLeftTable : public UtilsTimeLeft, public ::testing::WithParamInterface<TimeCase> {};

class UtilsTimeLeftHMS : public UtilsTimeLeftTable {};
// Hours are not limited to two digits or turned into days: 90061 is 25 * 3600 + 61, giving
// 25:01:01. Negative input is shown as zero.
TEST_P(UtilsTimeLeftHMS, Formats) {
    EXPECT_EQ(Utils::FormatTimeLeftHMS(GetParam().seconds), GetParam().expected);
}
// clang-format off
INSTANTIATE_TEST_SUITE_P(English, UtilsTimeLeftHMS, ::testing::Values(
    TimeCase{90061, "25:01:01"}, TimeCase{-5, "00:00:00"}, TimeCase{0, "00:00:00"}, TimeCase{59, "00:00:59"},
    TimeCase{3600, "01:00:00"}, TimeCase{360000, "100:00:00"},
    TimeCase{2147483647, "596523:14:07"},
    // A single-precision quotient would round up to 8192 hours here and leave
    // a negative rest.
    TimeCase{29491199, "8191:59:59"}));
// clang-format on

class UtilsTimeLeftMS : public UtilsTimeLeftTable {};
// Whole hours are dropped, so 3725 seconds, or 62 minutes 5 seconds, shows 02:05 and 3600 shows
// 00:00. It suits spans below one hour.
TEST_P(UtilsTimeLeftMS, Formats) {
    EXPECT_EQ(Utils::FormatTimeLeftMS(GetParam().seconds), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(English, UtilsTimeLeftMS,
                         ::testing::Values(TimeCase{3725, "02:05"}, TimeCase{-5, "00:00"}, TimeCase{59, "00:59"},
                                           TimeCase{3600, "00:00"}, TimeCase{3599, "59:59"}));

class UtilsTimeLeftFull : public UtilsTimeLeftTable {};
// Each limit belongs to the smaller format: 3600 is still "60:00", 86400 still hours and minutes,
// 864000 still days and hours. Past ten days just the days are left. Negative input is not set to
// zero: minutes round down and seconds stay positive, so -5 is minute -1 plus 55 seconds,
// "-01:55".
TEST_P(UtilsTimeLeftFull, Formats) {
    EXPECT_EQ(Utils::FormatTimeLeft(GetParam().seconds), GetParam().expected);
}
// clang-format off
INSTANTIATE_TEST_SUITE_P(English, UtilsTimeLeftFull, ::testing::Values(
    TimeCase{3600, "60:00"}, TimeCase{3601, "1 hours 0 minutes"}, TimeCase{7325, "2 hours 2 minutes"},
    TimeCase{86400, "24 hours 0 minutes"}, TimeCase{86401, "1 days 0 hours"}, TimeCase{100000, "1 days 3 hours"},
    TimeCase{864000, "10 days 0 hours"}, TimeCase{864001, "10 days"}, TimeCase{59, "00:59"},
    TimeCase{0, "00:00"}, TimeCase{-5, "-01:55"}, TimeCase{-60, "-01:00"},
    TimeCase{std::numeric_limits<int>::min(), "-35791395:52"}));
// clang-format on

class UtilsTimeLeftSimple : public UtilsTimeLeftTable {};
// Zero and less give an empty text. Up to 60 the result is in seconds, up to 3600 a clock, up to
// 86400 whole hours, and beyond that whole days rounded down: 172799 is one second short of two
// days and shows "1 day". The singular exists just for days, so one second reads "1 seconds".
TEST_P(UtilsTimeLeftSimple, Formats) {
    EXPECT_EQ(Utils::FormatTimeLeftSimple(GetParam().seconds), GetParam().expected);
}
// clang-format off
INSTANTIATE_TEST_SUITE_P(English, UtilsTimeLeftSimple, ::testing::Values(
    TimeCase{60, "60 seconds"}, TimeCase{1, "1 seconds"}, TimeCase{61, "01:01"}, TimeCase{0, ""},
    TimeCase{-3, ""}, TimeCase{3600, "60:00"}, TimeCase{3601, "1 hours"}, TimeCase{86400, "24 hours"},
    TimeCase{86401, "1 day"}, TimeCase{172799, "1 day"}, TimeCase{172800, "2 days"},
    TimeCase{22118399, "255 days"}));
// clang-format on

class UtilsTimeLeftWeek : public UtilsTimeLeftTable {};
// Up to and including 86400 this matches the hour clock, with negative input shown as zero. One
// second more switches to whole days.
TEST_P(UtilsTimeLeftWeek, Formats) {
    EXPECT_EQ(Utils::FormatTimeLeftWeek(GetParam().seconds), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(English, UtilsTimeLeftWeek,
                         ::testing::Values(TimeCase{86400, "24:00:00"}, TimeCase{86401, "1 day"},
                                           TimeCase{172799, "1 day"}, TimeCase{172800, "2 days"},
                                           TimeCase{604800, "7 days"}, TimeCase{-1, "00:00:00"}));

// The English singular "1 day" is a special case that other languages skip, so German puts 1 into
// its "%d days" text and gets "1 Tage". 900000 seconds are more than ten days, so the hours are
// left out.
TEST_F(UtilsTimeLeft, WordsAreTranslatedAndOneDayIsEnglishOnly) {
    UseLanguage("de_DE", {German()});
    EXPECT_EQ(Utils::FormatTimeLeftSimple(86401), "1 Tage");
    EXPECT_EQ(Utils::FormatTimeLeftSimple(7200), "2 Stunden");
    EXPECT_EQ(Utils::FormatTimeLeftSimple(30), "30 Sekunden");
    EXPECT_EQ(Utils::FormatTimeLeftWeek(100000), "1 Tage");
    EXPECT_EQ(Utils::FormatTimeLeft(3601), "1 Std. 0 Min.");
    EXPECT_EQ(Utils::FormatTimeLeft(90000), "1 T. 1 Std.");
    EXPECT_EQ(Utils::FormatTimeLeft(900000), "10 Tage");
    // The clock texts are never translated.
    EXPECT_EQ(Utils::FormatTimeLeft(125), "02:05");
    EXPECT_EQ(Utils::FormatTimeLeftHMS(3725), "01:02:05");
}

// The texts fall back to English, but the singular does not come back. It depends on the language
// chosen, not on whether a translation was found.
TEST_F(UtilsTimeLeft, LanguageWithoutTableShowsEnglishWordsButNoOneDay) {
    UseLanguage("de_DE", {{2, "de", {}}});
    EXPECT_EQ(Utils::FormatTimeLeftSimple(86401), "1 days");
    EXPECT_EQ(Utils::FormatTimeLeftWeek(86401), "1 days");
}

// ---- Rounding, hex and text ------------------------------------------------------------

TEST(UtilsRoundToDigits, RoundsToPowersOfTenWithHalvesToEven) {
    // The value is divided by ten to the power of digits, rounded and multiplied back: 1250 gives
    // 12.5 and goes to the even 12, while 1350 gives 13.5 and goes to 14. Zero or negative digits
    // leave the value alone. At 10 digits even the largest int rounds to 0.
    struct Row {
        int value, digits, expected;
    };
    // clang-format off
    const Row rows[] = {
        {1234, 2, 1200}, {1250, 2, 1200}, {1350, 2, 1400}, {1251, 2, 1300}, {-1250, 2, -1200},
        {-1350, 2, -1400}, {-1251, 2, -1300}, {25, 1, 20}, {35, 1, 40}, {7, 0, 7}, {7, -3, 7},
        {500000000, 9, 0}, {1500000000, 9, 2000000000}, {2147483647, 9, 2000000000},
        {-2147483647 - 1, 9, -2000000000}, {2147483647, 10, 0},
        {2147483647, 1, -2147483646},  // 2147483650 wraps
    };
    // clang-format on
    for (const Row& r : rows) {
        EXPECT_EQ(Utils::RoundToDigits(r.value, r.digits), r.expected) << r.value << " to " << r.digits;
    }
}

// Each byte yields two lowercase digits, leading zero included. A half byte outside 0 to 15 gives
// '0' and does not read past the digit table.
TEST(UtilsHex, BytesAndHalfBytes) {
    const std::uint8_t bytes[] = {0x00, 0x0f, 0xa5, 0xff};
    EXPECT_EQ(Utils::BinToHex(bytes), "000fa5ff");
    EXPECT_EQ(Utils::BinToHex({}), "");
    const std::pair<int, char> halves[] = {{0, '0'}, {9, '9'}, {10, 'a'}, {15, 'f'}, {16, '0'}, {-1, '0'}};
    for (auto [v, c] : halves) EXPECT_EQ(Utils::HalfByteToHex(v), c) << v;
}

// A character that is no hex digit counts as 0 but still takes a place, so "1g" is 16. Places are
// counted in UTF-16 units, not in bytes: é takes two bytes but one place, and the emoji takes two
// places, which gives 1 * 16 * 16 = 256. Values past 32 bits wrap.
TEST(UtilsHex, HexToIntCountsEveryCodeUnit) {
    // clang-format off
    const std::pair<const char*, int> rows[] = {
        {"ff", 255}, {"FF", 255}, {"00e9", 233}, {"1g", 16}, {"ffffffff", -1}, {"100000000", 0}, {"", 0},
        {"1\xC3\xA9", 16},          // one unit, counting 0
        {"1\xF0\x9F\x98\x80", 256},  // two units
    };
    // clang-format on
    for (auto [text, expected] : rows) EXPECT_EQ(Utils::HexToInt(text), expected) << text;
}

TEST(UtilsHex, ColourFromSixHexDigits) {
    // Each pair of digits is divided by 255, so 80 in hex becomes 128 / 255, and alpha is fixed at
    // 1. Pairs that are not hex count as 0.
    EXPECT_EQ(Utils::HexColorToFloatSolidColor("ff8000"), Color(1.0f, 128 / 255.0f, 0.0f, 1.0f));
    EXPECT_NEAR(Utils::HexColorToFloatSolidColor("ff8000").g, 0.50196f, 1e-5f);
    EXPECT_EQ(Utils::HexColorToFloatSolidColor("zz0010"), Color(0.0f, 0.0f, 16 / 255.0f, 1.0f));
    // Six UTF-16 units, eight bytes: é counts as one non-hex unit.
    EXPECT_EQ(Utils::HexColorToFloatSolidColor("\xC3\xA9\xC3\xA9"
                                               "1234"),
              Color(0.0f, 18 / 255.0f, 52 / 255.0f, 1.0f));
    // Any length other than six units gives white, which a caller cannot tell apart from a real
    // "ffffff".
    for (const char* text : {"FFF", "", "ff80000", "ff800"}) {
        EXPECT_EQ(Utils::HexColorToFloatSolidColor(text), Color::White()) << text;
    }
}

// The result includes the surrounding quotes. Quotes and backslashes gain a backslash, while the
// line feed and the bytes of é pass through unchanged.
TEST(UtilsText, EscapeStringQuotesAndEscapes) {
    EXPECT_EQ(Utils::EscapeString("a\"b\\c"), "\"a\\\"b\\\\c\"");
    EXPECT_EQ(Utils::EscapeString(""), "\"\"");
    EXPECT_EQ(Utils::EscapeString("\xC3\xA9\n"), "\"\xC3\xA9\n\"");
}

TEST(UtilsResources, TextAssetByNameOrEmpty) {
    const test::TempDir scratch;
    const std::filesystem::path& root = scratch.Path();
    std::filesystem::create_directories(root / "text");
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // it is read.
    std::ofstream(root / "text" / "Greeting.txt") << "hello\n";
    const std::filesystem::path saved = Resources::AssetRoot();
    Resources::SetAssetRoot(root);
    // The name is looked up in the "text" folder with ".txt" added. "../text/Greeting" would lead
    // back to the existing file, yet it gives an empty text, so a name may not climb out of the
    // folder. An empty result can therefore mean missing or refused.
    EXPECT_EQ(Utils::GetTextAsset("Greeting"), "hello\n");
    EXPECT_EQ(Utils::GetTextAsset("Missing"), "");
    EXPECT_EQ(Utils::GetTextAsset("../text/Greeting"), "");
    Resources::SetAssetRoot(saved);
}

// ---- Logging ------------------------------------------------------------------------------

class UtilsLog : public ::testing::Test {
protected:
    // Made anew for each test, so the lines checked are those written during that test.
    test::LogCapture log_;
    std::vector<std::string> DebugLines() const { return log_.Texts(LogLevel::Debug); }
};

// Without parameters the text is written as it stands, which keeps the percent sign in "100% done"
// from being read as a format. An empty parameter span counts as no parameters, so "%d" stays
// visible.
TEST_F(UtilsLog, DebugLogFormatsOnlyWithParameters) {
    Log::SetDebugEnabled(true);
    Utils::DebugLog("100% done");
    Utils::DebugLog("level %d of %s", 3, "tour");
    Utils::DebugLog("kept %d", std::span<const FormatArg>());
    EXPECT_EQ(DebugLines(), (std::vector<std::string>{"100% done", "level 3 of tour", "kept %d"}));
}

// With debugging off, each helper must stay silent, including the one for exceptions. Errors that
// have to show up in a release build need another way to be logged.
TEST_F(UtilsLog, ReleaseBuildLogsNothingAlsoForExceptions) {
    Log::SetDebugEnabled(false);
    Utils::DebugLog("plain");
    Utils::DebugLog("%d", 1);
    Utils::DebugException(std::runtime_error("boom"));
    Utils::DebugCallStack();
    const int values[] = {1, 2};
    Utils::DebugList("w", values);
    EXPECT_TRUE(DebugLines().empty());
}

// The message is followed by a line break and the trace, and its percent sign is not treated as a
// format. The sizes 10 and 7 are the lengths of the two prefixes, so a longer line proves that a
// trace follows.
TEST_F(UtilsLog, ExceptionLineHasMessageThenTrace) {
    Log::SetDebugEnabled(true);
    Utils::DebugException(std::runtime_error("boom 50%"));
    Utils::DebugCallStack();
    // Stops the test here if a line is missing, because the checks below index into the list.
    ASSERT_EQ(DebugLines().size(), 2u);
    EXPECT_EQ(DebugLines()[0].rfind("boom 50%\r\n", 0), 0u);
    EXPECT_GT(DebugLines()[0].size(), 10u);
    EXPECT_EQ(DebugLines()[1].rfind("Stack: ", 0), 0u);
    EXPECT_GT(DebugLines()[1].size(), 7u);
}

TEST_F(UtilsLog, ListsDropTheLastSeparator) {
    Log::SetDebugEnabled(true);
    const std::pair<int, float> pairs[] = {{1, 0.5f}, {2, 1.255f}};
    const int ints[] = {4, 5, 6};
    Utils::DebugList("weights", pairs);
    Utils::DebugList("ids", ints);
    Utils::DebugList("none", std::span<const int>());
    EXPECT_EQ(DebugLines(), (std::vector<std::string>{"[weights]: [1, 0.50], [2, 1.26]", "[ids]: 4, 5, 6", "[none]"}));
}

// The two cell types cover both shapes that the helpers accept: public fields x and y here, and
// X() and Y() functions in the class below.
struct FieldCell {
    int x, y;
};
class AccessorCell {
public:
    AccessorCell(int x, int y) : x_(x), y_(y) {}
    int X() const { return x_; }
    int Y() const { return y_; }

private:
    int x_, y_;
};

// GetMainTiles() writes the count and then each cell followed by a comma, so unlike DebugList() it
// keeps the last separator. The list may hold cells or pointers to them.
TEST(UtilsCells, LogTextsOfCells) {
    EXPECT_EQ(Utils::GetTile(FieldCell{3, 4}), "[3,4]");
    EXPECT_EQ(Utils::GetTile(AccessorCell(0, 8)), "[0,8]");
    const std::vector<FieldCell> cells = {{1, 2}, {3, 4}};
    EXPECT_EQ(Utils::GetMainTiles(cells), "#2# [1,2],[3,4],");
    // Keeps the cell alive while the list refers to it through a plain pointer.
    auto owned = std::make_unique<AccessorCell>(5, 6);
    const std::vector<AccessorCell*> pointers = {owned.get()};
    EXPECT_EQ(Utils::GetMainTiles(pointers), "#1# [5,6],");
    EXPECT_EQ(Utils::GetMainTiles(std::vector<FieldCell>{}), "#0# ");
}

}  // namespace
}  // namespace mz
