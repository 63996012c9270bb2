// The field readers records use: defaults, lenient conversions, and 64-bit values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Json.h"

namespace mz {
namespace {

using D = Json::Deserializer;

// One member "v" holding `member` (JSON text); "" leaves the member out.
JsonValue Record(const std::string& member) {
    // The member goes in unquoted, so a JSON string has to bring its own quotes: 123 gives
    // {"v":123} and an empty member gives {}, a record in which "v" is missing.
    return Json::Deserialize(member.empty() ? "{}" : "{\"v\":" + member + "}");
}

// The default -7 comes back only for a missing member, null, a list or an object. Other kinds go
// through the digits of their text form: 12.5 is read as "12.5" and gives 125, and true has no
// digits and gives 0. 3000000000 does not fit and keeps its low 32 bits: 3000000000 - 4294967296 =
// -1294967296.
TEST(JsonDeserializer, SafeIntReadsEveryKindLeniently) {
    struct Case {
        std::string member;
        int32_t expected;
    };
    // clang-format off
    const Case cases[] = {
        {"", -7},           {"null", -7},          {"123", 123},   {"-3", -3},   {"\"12a3\"", 123},
        {"\"5-\"", -5},     {"12.5", 125},         {"true", 0},    {"\"\"", 0},  {"3000000000", -1294967296},
        {"\"3000000000\"", -1294967296},           {"[1]", -7},    {"{\"a\":1}", -7},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(D::SafeInt(Record(c.member), "v", -7), c.expected) << c.member;
}

// Follows the rules of SafeInt but at full width, so both ends of the 64-bit range come through
// exactly. Text without digits gives 0 and not the default 99, because the member is there.
TEST(JsonDeserializer, SafeLongKeepsSixtyFourBitsFromNumbersAndStrings) {
    struct Case {
        std::string member;
        int64_t expected;
    };
    // clang-format off
    const Case cases[] = {
        {"\"5000000000\"", 5000000000},
        // Stored profiles and server replies send user ids and team totals as numbers.
        {"5000000000", 5000000000},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"12", 12},
        {"1.5", 15},
        {"\"x\"", 0},
        {"", 99},
        {"null", 99},
        {"[5000000000]", 99},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(D::SafeLong(Record(c.member), "v", 99), c.expected) << c.member;
}

// The same member is read at both widths. Narrowing drops multiples of 2^32, so 5000000000 -
// 4294967296 leaves 705032704, whether it was stored as a number or as text.
TEST(JsonDeserializer, SafeIntStillNarrowsWhatSafeLongKeeps) {
    JsonValue map = Json::Deserialize(R"({"red":5000000000,"blue":"5000000000"})");
    EXPECT_EQ(D::SafeLong(map, "red", 0), 5000000000);
    EXPECT_EQ(D::SafeLong(map, "blue", 0), 5000000000);
    EXPECT_EQ(D::SafeInt(map, "red", 0), 705032704);
    EXPECT_EQ(D::SafeInt(map, "blue", 0), 705032704);
}

// Commas in text count as group separators, so "1,000.5" is 1000.5. Text that is no number gives
// 0, while a missing member, null or a list gives the default. The comparison is exact, so 1.0E-05
// has to parse to the same float as the literal 1e-5f.
TEST(JsonDeserializer, SafeFloatReadsNumbersAndInvariantText) {
    struct Case {
        std::string member;
        float expected;
    };
    // clang-format off
    const Case cases[] = {
        {"1.5", 1.5f},         {"3", 3.0f},     {"\"2.25\"", 2.25f}, {"\"1,000.5\"", 1000.5f},
        {"\"abc\"", 0.0f},     {"true", 0.0f},  {"", 0.5f},          {"null", 0.5f},
        {"[1.5]", 0.5f},       {"1.0E-05", 1e-5f},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(D::SafeFloat(Record(c.member), "v", 0.5f), c.expected) << c.member;
}

TEST(JsonDeserializer, SafeStringGivesTextFormsAndNeverNull) {
    struct Case {
        std::string member;
        // Varies by case: "keep" shows that the default was used, and an empty default shows that
        // the text came from the member.
        std::string defaultValue;
        std::string expected;
    };
    // clang-format off
    const Case cases[] = {
        {"", "", ""},
        {"null", "keep", "keep"},
        {"\"abc\"", "", "abc"},
        {"12", "", "12"},
        {"5000000000", "", "5000000000"},
        {"1.5", "", "1.5"},
        {"true", "", "True"},
        {"false", "", "False"},
        {"[\"a\"]", "keep", "keep"},
        {"{}", "keep", "keep"},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(D::SafeString(Record(c.member), "v", c.defaultValue), c.expected) << c.member;
}

// The default is true here, so each false must come from the member itself. The number 1 and the
// text "TRUE" are present but not accepted, so they give false and not the default.
TEST(JsonDeserializer, SafeBoolIsTrueOnlyForTrueValuesAndTexts) {
    struct Case {
        std::string member;
        bool expected;
    };
    // clang-format off
    const Case cases[] = {
        {"true", true},        {"false", false},     {"\"true\"", true}, {"\"True\"", true},
        {"\"TRUE\"", false},   {"1", false},         {"\"1\"", false},   {"1.5", false},
        {"", true},            {"null", true},       {"[true]", true},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(D::SafeBool(Record(c.member), "v", true), c.expected) << c.member;
}

// An element that is null or a list becomes 0 and keeps its place, so positions still match the
// source. An empty list counts as no list and gives the default.
TEST(JsonDeserializer, SafeIntListReadsEachElementOrGivesTheDefault) {
    struct Case {
        std::string member;
        std::vector<int32_t> expected;
    };
    // Not empty, so the "[]" case can tell the default from an empty result.
    const std::vector<int32_t> fallback{9};
    // clang-format off
    const Case cases[] = {
        {R"([1,"2",null,3.5,true,[4]])", {1, 2, 0, 35, 0, 0}},
        {"[]", fallback},
        {"", fallback},
        {"null", fallback},
        {"\"1,2\"", fallback},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(D::SafeIntList(Record(c.member), "v", fallback), c.expected) << c.member;
    EXPECT_TRUE(D::SafeIntList(Record(""), "v").empty());
}

TEST(JsonDeserializer, ReadersOfSomethingThatIsNotAMapGiveTheDefault) {
    // The empty text and "null" both parse to null; the others are a list, a string and a number.
    // Looking up "v" in them has to end in the default, even for the string "v" itself.
    for (const char* text : {"", "null", "[1,2]", "\"v\"", "5"}) {
        JsonValue notAMap = Json::Deserialize(text);
        EXPECT_EQ(D::SafeInt(notAMap, "v", 4), 4) << text;
        EXPECT_EQ(D::SafeLong(notAMap, "v", 4), 4) << text;
        EXPECT_EQ(D::SafeFloat(notAMap, "v", 4.0f), 4.0f) << text;
        EXPECT_EQ(D::SafeString(notAMap, "v", "d"), "d") << text;
        EXPECT_FALSE(D::SafeBool(notAMap, "v", false)) << text;
        EXPECT_TRUE(D::SafeObject(notAMap, "v").IsNull()) << text;
    }
}

// Despite the name, the member may be of any kind: a list and a number come back as they are. A
// member holding null and a missing one look the same to the caller.
TEST(JsonDeserializer, SafeObjectGivesTheMemberAsParsed) {
    JsonValue map = Json::Deserialize(R"({"settings":{"sound":true},"list":[1],"n":3,"none":null})");
    const JsonValue& settings = D::SafeObject(map, "settings");
    EXPECT_TRUE(D::SafeBool(settings, "sound", false));
    EXPECT_EQ(D::SafeObject(map, "list").AsList().size(), 1u);
    EXPECT_EQ(D::SafeObject(map, "n").AsInt(), 3);
    EXPECT_TRUE(D::SafeObject(map, "none").IsNull());
    EXPECT_TRUE(D::SafeObject(map, "missing").IsNull());
}

}  // namespace
}  // namespace mz
