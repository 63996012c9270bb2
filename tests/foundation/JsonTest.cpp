// The reader: lenient forms, malformed input, parse errors, strings, numbers and nesting.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "foundation/Json.h"
#include "foundation/Utils.h"

namespace mz {

// Failure messages show values as JSON text (internal linkage: test-only).
static void PrintTo(const JsonValue& value, std::ostream* os) {
    *os << Json::Serialize(value);
}

namespace {

// Lets expected trees be written in the shape of their JSON: L({1, 2}) stands for [1,2], and L({})
// is an empty list, not null.
JsonValue L(std::initializer_list<JsonValue> items) {
    return JsonValue(JsonValue::List(items));
}
// The object counterpart of L: M({{"a", 1}}) stands for {"a":1}. An empty object is written
// JsonValue(JsonMap()) in the tables.
JsonValue M(std::initializer_list<JsonMap::Member> members) {
    return JsonValue(JsonMap(members));
}

const JsonValue kNull;

// The name becomes the last part of the test's name, so it must be unique within its table and
// made of characters that GoogleTest accepts there.
struct ReadCase {
    const char* name;
    std::string text;
    JsonValue expected;
};

// GoogleTest finds this overload by the argument's type and prints the case name in place of the
// raw bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class JsonRead : public testing::TestWithParam<ReadCase> {};

// Malformed text is not an error for these cases: the damaged part turns into null and the error
// stays None. How far the null spreads depends on the damage: {"a":tru,"b":2} loses only the value
// of "a", while [1,tru] loses the whole array.
TEST_P(JsonRead, GivesTheExpectedTree) {
    // Starts as a real error, so the check for None passes only if Deserialize writes the result
    // on success too.
    JsonError error = JsonError::BadKey;
    JsonValue value = Json::Deserialize(GetParam().text, &error);
    EXPECT_EQ(error, JsonError::None);
    EXPECT_EQ(value, GetParam().expected) << "text: " << GetParam().text;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    LenientForms, JsonRead,
    testing::Values(
        ReadCase{"RepeatedAndTrailingCommas", R"({"coins":1,,"gems":[1,2,],})", M({{"coins", 1}, {"gems", L({1, 2})}})},
        ReadCase{"NoCommasAtAll", R"({"coins":1 "gems":[1 2]})", M({{"coins", 1}, {"gems", L({1, 2})}})},
        ReadCase{"LeadingCommas", "[,,1,,2]", L({1, 2})},
        ReadCase{"WordsInAnArray", "[true,false,null]", L({true, false, kNull})},
        ReadCase{"Whitespace", " \t\r\n{ \"a\" :\n[ 1 ] }\r\n", M({{"a", L({1})}})},
        ReadCase{"TextAfterTheValue", R"({"a":1} trailing [2])", M({{"a", 1}})},
        ReadCase{"ExtraClosingBracket", "[1]]", L({1})},
        ReadCase{"NumberKeysAsTheirText", "{1:2, 1.50:3, 007:4}", M({{"1", 2}, {"1.5", 3}, {"7", 4}})},
        ReadCase{"EmptyContainers", R"({"a":{},"b":[]})", M({{"a", JsonValue(JsonMap())}, {"b", L({})}})},
        ReadCase{"MembersKeepTheirOrder", R"({"z":1,"a":2,"m":3})", M({{"z", 1}, {"a", 2}, {"m", 3}})}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    MalformedInput, JsonRead,
    testing::Values(
        ReadCase{"EmptyText", "", kNull},
        ReadCase{"OnlyWhitespace", " \t\r\n", kNull},
        // Vertical tab and form feed are not whitespace: they start a word.
        ReadCase{"VerticalTabIsAWord", "\v7", kNull},
        ReadCase{"MisspeltWord", "tru", kNull},
        ReadCase{"LeadingPoint", ".5", kNull},
        ReadCase{"LeadingPlus", "+1", kNull},
        ReadCase{"BadWordAsMemberValue", R"({"a":tru,"b":2})", M({{"a", kNull}, {"b", 2}})},
        ReadCase{"BadWordInArray", "[1,tru]", kNull},
        ReadCase{"BadWordNullsOnlyItsObject", R"([{"a":1 xyz},2])", L({kNull, kNull, 2})},
        ReadCase{"UnclosedArray", "[1,2", kNull},
        ReadCase{"UnclosedInnerNullsTheOuter", R"({"a":[1,2})", kNull},
        ReadCase{"ColonInArray", "[1:2]", kNull},
        ReadCase{"ColonInInnerArray", "[[1:2]]", kNull},
        ReadCase{"MemberWithoutColon", R"({"a" 1})", kNull},
        ReadCase{"MissingMemberValue", R"({"a":})", kNull},
        ReadCase{"UnterminatedString", R"("abc)", kNull},
        ReadCase{"StringEndingInBackslash", R"("abc\)", kNull},
        // clang-format on
        ReadCase{"UnterminatedStringInArray", R"(["abc)", kNull},
        ReadCase{"UnterminatedMemberValue", R"({"a":"abc)", kNull}),
    [](const auto& info) { return std::string(info.param.name); });

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Strings, JsonRead,
    testing::Values(
        ReadCase{"UnknownEscapeIsDropped", R"("x\qy\u00e9")", JsonValue("xy\u00e9")},
        ReadCase{"SimpleEscapes", R"("\"\\\/\b\f\n\r\t")", JsonValue("\"\\/\b\f\n\r\t")},
                     // clang-format on
                     ReadCase{"NonHexCountsAsZero", R"("\u004g")", JsonValue("@")},
                     ReadCase{"NulEscape", R"("a\u0000b")", JsonValue(std::string("a\0b", 3))},
                     ReadCase{"SurrogatePairEscapes", R"("\ud83d\ude00")", JsonValue("\U0001F600")},
                     ReadCase{"PairSplitByADroppedEscape", R"("\ud83d\q\ude00")", JsonValue("\U0001F600")},
                     ReadCase{"LongEscape", R"("\U0001F600\U00000041")", JsonValue("\U0001F600A")},
                     ReadCase{"LoneHighSurrogate", R"("\ud83dx")", JsonValue("\uFFFDx")},
                     ReadCase{"LoneLowSurrogate", R"("\ude00")", JsonValue("\uFFFD")},
                     ReadCase{"TwoHighSurrogates", R"("\ud83d\ud83d\ude00")", JsonValue("\uFFFD\U0001F600")},
                     // The four characters after \u are taken whatever they are, the quote included.
                     ReadCase{"ShortEscapeSwallowsTheQuote", R"(["\u12"], 1)", kNull},
                     ReadCase{"RawUtf8Kept", "\"caf\xC3\xA9 \xE2\x82\xAC\"", JsonValue("caf\u00e9 \u20ac")},
                     ReadCase{"RawControlCharactersKept", "\"a\x01\nb\"", JsonValue("a\x01\nb")},
                     ReadCase{"InvalidUtf8Replaced",
                              "\"a\xFF"
                              "b\xC3\"",
                              JsonValue("a\uFFFDb\uFFFD")},
                     ReadCase{"EncodedSurrogateReplaced", "\"\xED\xA0\x80\"", JsonValue("\uFFFD\uFFFD\uFFFD")}),
    [](const auto& info) { return std::string(info.param.name); });

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Numbers, JsonRead,
    testing::Values(
        ReadCase{"Float", "1.5", JsonValue(1.5f)},
        ReadCase{"NegativeInteger", "-3", JsonValue(-3)},
        ReadCase{"MinusAnywhereNegates", "5-", JsonValue(-5)},
        ReadCase{"FloatWithExponent", "1.5e3", JsonValue(1500.0f)},
        ReadCase{"WrittenExponentForm", "-1.0E-05", JsonValue(-1e-5f)},
        ReadCase{"NegativeFraction", "-.5", JsonValue(-0.5f)},
        ReadCase{"TwoPointsIsZero", "1.2.3", JsonValue(0.0f)},
        ReadCase{"FloatOverflowIsZero", "1.0e39", JsonValue(0.0f)},
        ReadCase{"PointedInfinityIsZero", "-inf.", JsonValue(0.0f)},
        ReadCase{"NumberEndsAtDelimiter", "[12,-4]", L({12, -4})},
        // Digits with an exponent and no point: the number written, an integer when whole.
        ReadCase{"ExponentIsAWholeNumber", "1e5", JsonValue(100000)},
        ReadCase{"CapitalSignedExponent", "1E+5", JsonValue(100000)},
        ReadCase{"NegativeWithExponent", "-25e2", JsonValue(-2500)},
        ReadCase{"NegativeExponentStillWhole", "1500e-2", JsonValue(15)},
        ReadCase{"ExponentPastThirtyTwoBits", "3e9", JsonValue(int64_t{3000000000})},
        ReadCase{"ZeroWithAHugeExponent", "0e400", JsonValue(0)},
        ReadCase{"LargestLongWithExponent", "9223372036854775807e0", JsonValue(INT64_MAX)},
        ReadCase{"SmallestLongWithExponent", "-9223372036854775808E0", JsonValue(INT64_MIN)},
        ReadCase{"FractionByExponent", "12e-1", JsonValue(1.2f)},
        ReadCase{"PastSixtyFourBitsIsAFloat", "1e19", JsonValue(1e19f)},
        ReadCase{"OnePastTheLargestLong", "9223372036854775808e0", JsonValue(9.223372e18f)},
        ReadCase{"PastTheFloatRangeIsZero", "1e300", JsonValue(0.0f)},
        ReadCase{"NegativePastTheFloatRangeIsZero", "-1e300", JsonValue(0.0f)},
        ReadCase{"BelowTheFloatRangeIsZero", "1e-50", JsonValue(0.0f)},
        ReadCase{"ExponentInsideAnArray", "[2e3,-1]", L({2000, -1})},
        // Words that are no exponent form keep the integer reading.
        ReadCase{"ExponentWithoutDigits", "1e", JsonValue(1)},
        ReadCase{"SignWithoutDigits", "1e+", JsonValue(1)},
        ReadCase{"TwoExponents", "1e5e5", JsonValue(155)},
        ReadCase{"TwoMinusSigns", "--1e5", JsonValue(-15)}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct ErrorCase {
    const char* name;
    std::string text;
    // The first fault that stops the read. It matters which one, since the value is null for each
    // case in the table.
    JsonError error;
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.name;
}

// Kept apart from JsonRead because these faults do not stay local: they end the read, so there is
// no tree to compare.
class JsonParseError : public testing::TestWithParam<ErrorCase> {};

TEST_P(JsonParseError, FailsTheWholeReadWithNull) {
    // Starts as None, the opposite of the JsonRead test, so a read that fails without reporting it
    // does not pass.
    JsonError error = JsonError::None;
    JsonValue value = Json::Deserialize(GetParam().text, &error);
    EXPECT_EQ(error, GetParam().error);
    // The outermost value must be null even if the fault lies deep inside. For
    // [1,{"a":[{"b":1,"b":1}]}] the caller gets null, not a list that still holds the 1.
    EXPECT_TRUE(value.IsNull());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Json, JsonParseError,
    testing::Values(
        ErrorCase{"DuplicateKey", R"({"coins":1,"coins":2})", JsonError::DuplicateKey},
        ErrorCase{"DuplicateKeyDeepInside", R"([1,{"a":[{"b":1,"b":1}]}])", JsonError::DuplicateKey},
        ErrorCase{"NumberKeyEqualToStringKey", R"({"1":1,1:2})", JsonError::DuplicateKey},
        ErrorCase{"WordKey", "{true:1}", JsonError::BadKey},
        ErrorCase{"NullKey", "{null:1}", JsonError::BadKey},
        ErrorCase{"MissingKey", "{:1}", JsonError::BadKey},
        ErrorCase{"ObjectKey", R"({{}:1})", JsonError::BadKey},
        ErrorCase{"ArrayKey", "{[]:1}", JsonError::BadKey},
        ErrorCase{"ClosingBracketAsKey", R"({"a":1,])", JsonError::BadKey},
        ErrorCase{"UnterminatedKey", R"({"abc)", JsonError::BadKey},
        // The inner array is null at its colon; the object then meets the colon as a key.
        ErrorCase{"ColonLeftByANullArray", R"({"a":[1:2]})", JsonError::BadKey},
        ErrorCase{"CodePointBeyondUnicode", R"("\U00110000")", JsonError::BadCodePoint},
        ErrorCase{"NegativeCodePoint", R"(["\UFFFFFFFF"])", JsonError::BadCodePoint},
        ErrorCase{"SurrogateCodePoint", R"("\U0000D800")", JsonError::BadCodePoint},
        ErrorCase{"BadCodePointInKey", R"({"\U00110000":1})", JsonError::BadCodePoint}),
    // clang-format on
    [](const auto& info) { return std::string(info.param.name); });

// Repeats the opening and closing parts around the inner text: Nested(2, "[", "7", "]") gives
// [[7]]. The opening part may hold more than a bracket, so "{\"a\":" builds nested objects, and
// depth is the number of containers.
std::string Nested(int depth, std::string_view open, std::string_view inner, std::string_view close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

// The limit is inclusive: exactly kMaxDepth containers are read, and the 7 inside them does not
// count as a further level.
TEST(Json, NestingUpToTheLimitIsRead) {
    JsonError error = JsonError::None;
    JsonValue value = Json::Deserialize(Nested(Json::kMaxDepth, "[", "7", "]"), &error);
    EXPECT_EQ(error, JsonError::None);
    // Walks down through pointers into value, without copying a subtree at each level, so value
    // has to stay alive and unchanged until the last check.
    const JsonValue* inner = &value;
    for (int i = 0; i < Json::kMaxDepth; ++i) {
        // Has to stop the test on failure: AsList of another kind is an empty list, and at(0) on
        // that would throw.
        ASSERT_TRUE(inner->IsList()) << "level " << i;
        inner = &inner->AsList().at(0);
    }
    EXPECT_EQ(*inner, JsonValue(7));
}

// Lists and objects are each tried one level past the limit, so both must count towards it. The
// last text is a million brackets that are never closed, so the limit has to act on the way down,
// before the end of the text is reached.
TEST(Json, NestingBeyondTheLimitIsAParseError) {
    // Hostile text would otherwise recurse once per bracket until the stack overflows.
    for (const std::string& text : {Nested(Json::kMaxDepth + 1, "[", "", "]"),
                                    Nested(Json::kMaxDepth + 1, "{\"a\":", "1", "}"), std::string(1'000'000, '[')}) {
        JsonError error = JsonError::None;
        EXPECT_TRUE(Json::Deserialize(text, &error).IsNull());
        // The null result alone would prove little, since an unclosed array also reads as null but
        // with the error None. The code is what shows that the depth limit ended the read.
        EXPECT_EQ(error, JsonError::TooDeep);
    }
}

// AsLong gives the stored number and AsInt its low 32 bits as a signed value. 2147483648 has just
// the top one of those bits set and becomes INT32_MIN; INT64_MAX has all 32 set and gives -1;
// INT64_MIN has none set and gives 0.
TEST(Json, IntegersKeepAllSixtyFourBits) {
    struct Case {
        const char* text;
        int32_t asInt;
        int64_t asLong;
    };
    // clang-format off
    const Case cases[] = {
        {"3000000000", -1294967296, 3000000000},
        {"2147483648", INT32_MIN, 2147483648},
        {"5000000000", 705032704, 5000000000},
        {"9223372036854775807", -1, INT64_MAX},
        {"-9223372036854775808", 0, INT64_MIN},
        {"-42", -42, -42},
    };
    // clang-format on
    for (const Case& c : cases) {
        JsonValue value = Json::Deserialize(c.text);
        ASSERT_TRUE(value.IsInt()) << c.text;
        EXPECT_EQ(value.AsInt(), c.asInt) << c.text;
        EXPECT_EQ(value.AsLong(), c.asLong) << c.text;
    }
}

// Ties the parser to Utils, so a word gives the same number whether it is read as JSON or as plain
// text. Digits are collected and other characters skipped, and a minus anywhere negates: "-1-2" is
// -12. Too many digits wrap around and do not fail. A change to one of the two readers must be
// matched in the other.
TEST(Json, IntegerWordsReadAsTheLenientReadersReadThem) {
    for (const char* word :
         {"5-", "-1-2", "0x1F", "12abc34", "-", "99999999999999999999", "1E+", "-2147483649", "18446744073709551615"}) {
        JsonValue value = Json::Deserialize(word);
        ASSERT_TRUE(value.IsInt()) << word;
        EXPECT_EQ(value.AsInt(), Utils::ParseInt(word)) << word;
        EXPECT_EQ(value.AsLong(), Utils::ParseLong(word)) << word;
    }
}

TEST(Json, LargeObjectsFindEveryMemberAndCatchDuplicates) {
    // Past a few members the object is indexed by hash; the duplicate check goes through it.
    std::string text = "{";
    // The text is left open with a comma at its end, so each use below can either close it or add
    // one more member first. The reader accepts the comma before the closing brace.
    for (int i = 0; i < 300; ++i) text += "\"key" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    JsonValue value = Json::Deserialize(text + "}");
    ASSERT_EQ(value.AsMap().Size(), 300u);
    int position = 0;
    // Iteration has to follow the order of the text, whatever order the hash index uses.
    for (const auto& [key, member] : value.AsMap()) {
        EXPECT_EQ(key, "key" + std::to_string(position));
        ++position;
    }
    for (int i = 0; i < 300; ++i) {
        const JsonValue* member = value.Find("key" + std::to_string(i));
        ASSERT_NE(member, nullptr) << i;
        EXPECT_EQ(member->AsInt(), i);
    }
    EXPECT_EQ(value.Find("key300"), nullptr);

    // Repeats keys from the start, the middle and the end of the object, so a check that covers
    // only part of the members would miss one. Only the error is looked at; a duplicate makes the
    // value null.
    for (int duplicate : {0, 8, 9, 150, 299}) {
        JsonError error = JsonError::None;
        Json::Deserialize(text + "\"key" + std::to_string(duplicate) + "\":0}", &error);
        EXPECT_EQ(error, JsonError::DuplicateKey) << duplicate;
    }
}

TEST(Json, StringsEndAndEscapeAtEveryPositionOfAWord) {
    // The string reader scans eight bytes at a time: whatever stops it (the closing quote,
    // an escape, a byte that is not ASCII) must be found at any offset within the word.
    struct Stop {
        // The bytes as they stand in the JSON text, with the string expected for them in the next
        // field. The byte ff is not UTF-8 and reads as the three bytes of U+FFFD; the empty stop
        // leaves the closing quote as the only thing to find.
        const char* text;
        const char* read;
    };
    const Stop stops[] = {{"\\\"", "\""},           {"\\\\", "\\"},           {"\\n", "\n"},
                          {"\xc3\xa9", "\xc3\xa9"}, {"\xff", "\xef\xbf\xbd"}, {"", ""}};
    for (const Stop& stop : stops) {
        // Lengths 0 to 18 move the stop through two full words and into a third.
        for (std::size_t before = 0; before < 19; ++before) {
            const std::string lead(before, 'a');
            // Each stop is tried with plain text after it and directly before the closing quote.
            // With three leading bytes and the escaped quote the text is
            // ["aaa\"bcdefghij","aaa\""], so the reader must go on after the first stop and end
            // after the second.
            const std::string text = "[\"" + lead + stop.text + "bcdefghij\",\"" + lead + stop.text + "\"]";
            JsonValue value = Json::Deserialize(text);
            // Ends the test if the list has another size, because the two lines below index it
            // without a bounds check.
            ASSERT_EQ(value.AsList().size(), 2u) << text;
            EXPECT_EQ(value.AsList()[0].AsString(), lead + stop.read + "bcdefghij") << text;
            EXPECT_EQ(value.AsList()[1].AsString(), lead + stop.read) << text;
        }
    }
    // Cut off before its quote, at any length: no string (the array is null).
    for (std::size_t length = 0; length < 19; ++length) {
        // At some of these lengths the text ends in the middle of a word, so the scan must respect
        // the end of the text as well as the stops.
        EXPECT_TRUE(Json::Deserialize("[\"" + std::string(length, 'a')).IsNull()) << length;
    }
}

TEST(Json, ParsedLargeObjectsAreSearchedFromSeveralThreadsAndGrow) {
    // A parsed object builds its index on its first search, which may come from any thread.
    std::string text = "{";
    for (int i = 0; i < 100; ++i) text += "\"key" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // Nothing searches the value before the threads start, so their first calls to Find may meet
    // while the index is still to be built. A search added here would take that case out of the
    // test.
    const JsonValue value = Json::Deserialize(text + "}");
    std::vector<std::thread> readers;
    std::atomic<int> found{0};
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&value, &found] {
            for (int i = 0; i < 100; ++i) {
                const JsonValue* member = value.Find("key" + std::to_string(i));
                // The threads only count their hits, and the check is made once on the main
                // thread. The counter is atomic because all four add to it.
                if (member && member->AsInt() == i) ++found;
            }
        });
    }
    // Joining comes first: it makes the count final, and the threads hold references to value and
    // found.
    for (std::thread& reader : readers) reader.join();
    EXPECT_EQ(found.load(), 400);

    JsonMap map = value.AsMap();  // a copy, searched first after it grows past a power of two
    // Goes from 100 to 140 members and so passes 128; the Set loop below goes on to 300 and passes
    // 256. Keys added before and after each growth must all be found.
    for (int i = 100; i < 140; ++i) map.Insert("key" + std::to_string(i), i);
    // Insert refuses a key that is already there and returns null. The loop below then expects
    // key7 to hold 7 still, not 0.
    EXPECT_EQ(map.Insert("key7", 0), nullptr);
    for (int i = 140; i < 300; ++i) map.Set("key" + std::to_string(i), i);
    for (int i = 0; i < 300; ++i) {
        ASSERT_NE(map.Find("key" + std::to_string(i)), nullptr) << i;
        EXPECT_EQ(map.Find("key" + std::to_string(i))->AsInt(), i);
    }
    // The members must stay reachable by key after the move, and a missing key must still be
    // reported as missing. The source map is not used again.
    JsonMap moved = std::move(map);
    EXPECT_EQ(moved.Find("key299")->AsInt(), 299);
    EXPECT_EQ(moved.Find("key300"), nullptr);
}

// Reading and writing back must give the same bytes, so the text uses the writer's own forms: no
// spaces, lower-case hex in escapes, floats such as 1.0E-05 and members in their order. The user
// id is larger than 32 bits.
TEST(Json, CanonicalTextIsWrittenBackUnchanged) {
    const std::string text = R"({"userId":5000000001,"firstName":"J\u00f6rg \"JJ\"","coins":1250,"ratio":0.3547845,)"
                             R"("tiny":1.0E-05,"big":1.2345678E+07,"on":true,"off":false,"none":null,)"
                             R"("tags":["a\/b",[],{}],"nested":{"k":[1,-2,{"x":"\ud83d\ude00"}]}})";
    JsonValue value = Json::Deserialize(text);
    ASSERT_TRUE(value.IsMap());
    // The writer does not escape the slash.
    std::string expected = text;
    // Replaces the four characters a\/b with a/b. The search has to succeed, as replace throws
    // when given the position that find returns for no match.
    expected.replace(expected.find("a\\/b"), 4, "a/b");
    EXPECT_EQ(Json::Serialize(value), expected);
}

TEST(JsonValue, AssigningFromItsOwnElementKeepsTheElement) {
    JsonValue value = L({M({{"inner", L({1, 2})}}), 3});
    // The right side lives inside the list that the assignment replaces. The element must be taken
    // out before the old content is released, or it would be read after being freed. The next
    // assignment does the same with a member of an object.
    value = value.AsList()[0];
    EXPECT_EQ(value, M({{"inner", L({1, 2})}}));
    value = value.AsMap().begin()->second;
    EXPECT_EQ(value, L({1, 2}));
}

// The As accessors do not convert: a 7 read with AsFloat gives 0, and 1.5 read with AsLong gives
// 0. Conversion is left to the Lenient calls. Each check is skipped for the value's own kind,
// where the real content is expected.
TEST(JsonValue, AccessorsOfAnotherKindGiveEmptyValues) {
    const JsonValue values[] = {kNull,          JsonValue(true), JsonValue(7), JsonValue(1.5f),
                                JsonValue("s"), L({1}),          M({{"a", 1}})};
    for (const JsonValue& value : values) {
        SCOPED_TRACE(Json::Serialize(value));
        if (!value.IsBool()) {
            EXPECT_FALSE(value.AsBool());
        }
        if (!value.IsInt()) {
            EXPECT_EQ(value.AsLong(), 0);
        }
        if (!value.IsFloat()) {
            EXPECT_EQ(value.AsFloat(), 0.0f);
        }
        if (!value.IsString()) {
            EXPECT_EQ(value.AsString(), "");
        }
        if (!value.IsList()) {
            EXPECT_TRUE(value.AsList().empty());
        }
        if (!value.IsMap()) {
            EXPECT_TRUE(value.AsMap().Empty());
            EXPECT_EQ(value.Find("a"), nullptr);
        }
    }
}

TEST(JsonValue, LenientNumbersAreTheDigitsOfTheTextForm) {
    struct Case {
        JsonValue value;
        int32_t asInt;
        int64_t asLong;
    };
    // clang-format off
    const Case cases[] = {
        {JsonValue(42), 42, 42},
        {JsonValue(-42), -42, -42},
        {JsonValue(int64_t{3000000000}), -1294967296, 3000000000},
        {JsonValue(int64_t{-5000000000}), -705032704, -5000000000},
        {JsonValue(INT64_MIN), 0, INT64_MIN},
        {JsonValue(INT64_MAX), -1, INT64_MAX},
        {JsonValue("12a3"), 123, 123},
        {JsonValue("1-2"), -12, -12},
        {JsonValue("id:5000000000"), 705032704, 5000000000},
        {JsonValue("99999999999999999999"), 1661992959, 7766279631452241919},
        {JsonValue("-"), 0, 0},
        {JsonValue(""), 0, 0},
        {JsonValue(1.5f), 15, 15},
        {JsonValue(-0.25f), -25, -25},
        {JsonValue(1e8f), 1008, 1008},                      // written "1.0E+08"
        {JsonValue(1.234568e-7f), -123456807, -123456807},  // "1.234568E-07": the exponent counts too
        {JsonValue(0.0f), 0, 0},
        {JsonValue(true), 0, 0},                            // "True"
        {kNull, 0, 0},
        {L({1, 2}), 0, 0},
        {M({{"a", 1}}), 0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(Json::Serialize(c.value));
        EXPECT_EQ(c.value.LenientInt(), c.asInt);
        EXPECT_EQ(c.value.LenientLong(), c.asLong);
        // The same as reading the text form, which is what the lenient readers promise.
        EXPECT_EQ(c.value.LenientInt(), Utils::ParseInt(c.value.TextForm()));
        // Holds the direct calls to the longer way through TextForm, so a shortcut for integers or
        // strings may not change the result. A new number format in the writer would also change
        // what floats give here.
        EXPECT_EQ(c.value.LenientLong(), Utils::ParseLong(c.value.TextForm()));
    }
}

TEST(JsonMap, InsertKeepsTheFirstValueAndSetReplacesInPlace) {
    for (int size : {3, 40}) {  // below and above the indexed size
        JsonMap map;
        // Insert returns a non-null pointer when it adds the member, and null for a key already
        // present, as the next line expects.
        for (int i = 0; i < size; ++i) ASSERT_NE(map.Insert("k" + std::to_string(i), i), nullptr);
        EXPECT_EQ(map.Insert("k1", 100), nullptr);
        EXPECT_EQ(map.Find("k1")->AsInt(), 1);
        map.Set("k1", 200);
        map.Set("new", 300);
        // Only "new" adds a member. Setting k1 must overwrite the value in place, so the size
        // grows by one and k1 stays second in the order.
        EXPECT_EQ(map.Size(), static_cast<std::size_t>(size + 1));
        EXPECT_EQ(std::next(map.begin())->first, "k1");
        EXPECT_EQ(std::next(map.begin())->second.AsInt(), 200);
        EXPECT_EQ(std::prev(map.end())->first, "new");
        EXPECT_EQ(map.Find("new")->AsInt(), 300);
    }
}

TEST(JsonMap, CopiesAreIndependent) {
    JsonMap original;
    for (int i = 0; i < 20; ++i) original.Insert("k" + std::to_string(i), i);
    // The original has been filled through Insert before it is copied. The copy then doubles to 40
    // members, and neither the new keys nor the changed k0 may show up in the original.
    JsonMap copy = original;
    for (int i = 20; i < 40; ++i) copy.Insert("k" + std::to_string(i), i);
    copy.Set("k0", -1);
    EXPECT_EQ(original.Size(), 20u);
    EXPECT_EQ(original.Find("k25"), nullptr);
    EXPECT_EQ(original.Find("k0")->AsInt(), 0);
    // Starts at 1 because k0 is now -1 in the copy; the other keys still hold their own number.
    for (int i = 1; i < 40; ++i) {
        ASSERT_NE(copy.Find("k" + std::to_string(i)), nullptr) << i;
        EXPECT_EQ(copy.Find("k" + std::to_string(i))->AsInt(), i);
    }
    JsonMap assigned;
    // Assigns to a map that already exists, a separate path from the copy construction above. The
    // result equals the copy and differs from the original in size and in k0.
    assigned = copy;
    EXPECT_EQ(assigned, copy);
    EXPECT_FALSE(assigned == original);
}

}  // namespace
}  // namespace mz
