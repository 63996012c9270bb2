// The writer: strings, numbers, records and C++ containers, and that what it writes reads back.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <locale>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/Json.h"

namespace mz {
namespace {

struct TextCase {
    const char* name;
    JsonValue value;
    std::string text;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class JsonSerializerText : public testing::TestWithParam<TextCase> {};

TEST_P(JsonSerializerText, WritesTheExpectedText) {
    EXPECT_EQ(Json::Serialize(GetParam().value), GetParam().text);
}

JsonValue M(std::initializer_list<JsonMap::Member> members) {
    return JsonValue(JsonMap(members));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Strings, JsonSerializerText,
    testing::Values(
        TextCase{"AccentSlashAndTab", M({{"name", "\u00e9/\t"}}), R"({"name":"\u00e9/\t"})"},
        TextCase{"NamedEscapes", JsonValue("\"\\\b\f\n\r\t"), R"("\"\\\b\f\n\r\t")"},
        TextCase{"OtherControlCharacters", JsonValue(std::string("\v\x01\x7f\0", 4)), R"("\u000b\u0001\u007f\u0000")"},
        TextCase{"PrintableAsciiUnchanged", JsonValue("a ~{}[]:,'/"), R"("a ~{}[]:,'/")"},
        TextCase{"UpperPlaneAsSurrogateEscapes", JsonValue("\U0001F600"), R"("\ud83d\ude00")"},
        TextCase{"ThreeByteCharacter", JsonValue("\u20ac"), R"("\u20ac")"},
        TextCase{"BytesThatAreNotUtf8", JsonValue("a\xFF\xC3"), R"("a\ufffd\ufffd")"},
        TextCase{"KeysEscapedToo", M({{"k\"\u00e9", 1}}), R"({"k\"\u00e9":1})"}),
    // clang-format on
    [](const auto& info) { return std::string(info.param.name); });

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Numbers, JsonSerializerText,
    testing::Values(
        TextCase{"Half", JsonValue(1.5f), "1.5"},
        TextCase{"NegativeFraction", JsonValue(-2.25f), "-2.25"},
        TextCase{"SevenDigits", JsonValue(0.3547845f), "0.3547845"},
        TextCase{"WholeSevenDigits", JsonValue(1234567.0f), "1234567"},
        TextCase{"SmallestFixed", JsonValue(0.0001f), "0.0001"},
        TextCase{"WholeFloatHasNoPoint", JsonValue(2.0f), "2"},
        TextCase{"NegativeZero", JsonValue(-0.0f), "0"},
        // Exponent forms carry a '.', so they read back as floats and not as digit soup.
        TextCase{"SmallExponent", JsonValue(1e-5f), "1.0E-05"},
        TextCase{"LargeExponent", JsonValue(1.234568e7f), "1.234568E+07"},
        TextCase{"EightDigitsWhenNeeded", JsonValue(12345678.0f), "1.2345678E+07"},
        TextCase{"WholeTenMillion", JsonValue(1e7f), "1.0E+07"},
        TextCase{"LargestFloat", JsonValue(std::numeric_limits<float>::max()), "3.4028235E+38"},
        TextCase{"SmallestSubnormal", JsonValue(std::numeric_limits<float>::denorm_min()), "1.0E-45"},
        TextCase{"NotANumber", JsonValue(std::numeric_limits<float>::quiet_NaN()), "null"},
        TextCase{"Infinity", JsonValue(-std::numeric_limits<float>::infinity()), "null"},
        TextCase{"IntegerMinimum", JsonValue(INT32_MIN), "-2147483648"},
        TextCase{"SixtyFourBitInteger", JsonValue(int64_t{5000000000}), "5000000000"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Containers, JsonSerializerText,
    testing::Values(TextCase{"NoWhitespaceAndInsertionOrder",
                             M({{"b", JsonValue(JsonValue::List{1, "x", true, nullptr})}, {"a", JsonValue(JsonMap())}}),
                             R"({"b":[1,"x",true,null],"a":{}})"},
                    TextCase{"Null", JsonValue(), "null"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(JsonSerializer, WrittenFloatsReadBackAsTheSameFloat) {
    // Walk the whole float range with a stride; every finite float must survive.
    int checked = 0;
    for (uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 40009) {
        float value = std::bit_cast<float>(static_cast<uint32_t>(bits));
        if (!std::isfinite(value)) continue;
        std::string text = Json::Serialize(value);
        JsonValue read = Json::Deserialize(text);
        if (read.IsInt()) {
            // Whole floats in fixed form: the integer must hold the same value.
            EXPECT_EQ(static_cast<float>(read.AsLong()), value) << text;
            EXPECT_EQ(std::trunc(value), value) << text;
        } else {
            ASSERT_TRUE(read.IsFloat()) << text;
            EXPECT_EQ(std::bit_cast<uint32_t>(read.AsFloat()), std::bit_cast<uint32_t>(value)) << text;
        }
        ++checked;
    }
    EXPECT_GT(checked, 100000);
}

TEST(JsonSerializer, IgnoresTheDeviceLocale) {
    struct DecimalComma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    std::string half = Json::Serialize(1.5f);
    std::string large = Json::Serialize(1234567);
    JsonValue read = Json::Deserialize("2.5");
    std::locale::global(previous);
    EXPECT_EQ(half, "1.5");
    EXPECT_EQ(large, "1234567");
    EXPECT_TRUE(read.IsFloat());
    EXPECT_EQ(read.AsFloat(), 2.5f);
}

class TileRecord : public JSerializable {
public:
    TileRecord(int id, int param) : id_(id), param_(param) {}
    std::string Serialize() const override {
        return "{\"id\":" + Json::Serialize(id_) + ",\"param\":" + Json::Serialize(param_) + "}";
    }

private:
    int id_;
    int param_;
};

class RawRecord : public JSerializable {
public:
    std::string Serialize() const override { return "{not json"; }
};

TEST(JsonSerializer, RecordsInsertTheirOwnTextUnchanged) {
    EXPECT_EQ(Json::Serialize(TileRecord(100, 3)), R"({"id":100,"param":3})");
    std::vector<TileRecord> tiles{{1, 2}, {3, 4}};
    EXPECT_EQ(Json::Serialize(tiles), R"([{"id":1,"param":2},{"id":3,"param":4}])");
    EXPECT_EQ(Json::Serialize(RawRecord()), "{not json");

    std::unique_ptr<TileRecord> absent;
    auto present = std::make_shared<TileRecord>(5, 6);
    const TileRecord* pointer = present.get();
    EXPECT_EQ(Json::Serialize(absent), "null");
    EXPECT_EQ(Json::Serialize(present), R"({"id":5,"param":6})");
    EXPECT_EQ(Json::Serialize(pointer), R"({"id":5,"param":6})");
}

TEST(JsonSerializer, WritesTheGamesFieldKinds) {
    struct Case {
        std::string written;
        std::string expected;
    };
    const char* noText = nullptr;
    // clang-format off
    const Case cases[] = {
        {Json::Serialize(42), "42"},
        {Json::Serialize(int64_t{-9223372036854775807 - 1}), "-9223372036854775808"},
        {Json::Serialize(uint64_t{18446744073709551615u}), "18446744073709551615"},
        {Json::Serialize(true), "true"},
        {Json::Serialize('q'), R"("q")"},
        {Json::Serialize("text"), R"("text")"},
        {Json::Serialize(std::string("a\"b")), R"("a\"b")"},
        // clang-format on
        {Json::Serialize(noText), "null"},
        {Json::Serialize(nullptr), "null"},
        {Json::Serialize(std::optional<std::string>()), "null"},
        {Json::Serialize(std::optional<std::string>("s")), R"("s")"},
        {Json::Serialize(std::vector<int>{1, -2, 3}), "[1,-2,3]"},
        {Json::Serialize(std::vector<std::string>{"a", "b"}), R"(["a","b"])"},
        {Json::Serialize(std::vector<std::vector<int>>{{}, {1}}), "[[],[1]]"},
        {Json::Serialize(std::vector<bool>{true, false}), "[true,false]"},
        {Json::Serialize(0.1), "0.1"},
        {Json::Serialize(1e20), "1.0E+20"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.written, c.expected);
}

// The writer copies texts a block at a time: every escape must land in the same place
// whatever its position in the text, the text's length (short texts kept in the value, the
// last bytes of a longer one, pieces of a long one) and where the text is written from.
struct Escape {
    const char* name;
    std::string raw;
    std::string written;
};

const Escape kEscapes[] = {
    {"Quote", "\"", "\\\""},
    {"Backslash", "\\", "\\\\"},
    {"Newline", "\n", "\\n"},
    {"ControlCharacter", "\x01", "\\u0001"},
    {"Delete", "\x7f", "\\u007f"},
    {"TwoByteCharacter", "\u00e9", "\\u00e9"},
    {"FourByteCharacter", "\U0001F600", "\\ud83d\\ude00"},
    {"NotUtf8", "\xff", "\\ufffd"},
};

// `length` plain bytes that differ from their neighbours, so a shifted copy shows.
std::string Plain(std::size_t length) {
    std::string text(length, ' ');
    for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char>('a' + i % 26);
    return text;
}

// The places to try in a text of `length` bytes: all of them in short texts, else those
// near its start and end and near the writer's piece size.
std::vector<std::size_t> Places(std::size_t length) {
    std::vector<std::size_t> places;
    for (std::size_t at = 0; at <= length; ++at) {
        if (length <= 40 || at < 20 || at + 20 > length || (at > 490 && at < 530)) places.push_back(at);
    }
    return places;
}

// The text as a string value, as a member key, and appended to a text that holds something.
void ExpectWritten(const std::string& raw, const std::string& written) {
    EXPECT_EQ(Json::Serialize(JsonValue(raw)), "\"" + written + "\"");
    EXPECT_EQ(Json::Serialize(M({{raw, 1}})), "{\"" + written + "\":1}");
    std::string appended = "[1,";
    Json::Serializer(appended).SerializeString(raw);
    EXPECT_EQ(appended, "[1,\"" + written + "\"");
}

TEST(JsonSerializer, EscapesLandInPlaceAtEveryPositionAndLength) {
    std::vector<std::size_t> lengths;
    for (std::size_t length = 0; length <= 40; ++length) lengths.push_back(length);
    for (std::size_t length : {500u, 511u, 512u, 513u, 530u, 1030u}) lengths.push_back(length);
    for (const Escape& escape : kEscapes) {
        for (std::size_t length : lengths) {
            for (std::size_t at : Places(length)) {
                SCOPED_TRACE(testing::Message() << escape.name << " at " << at << " of " << length);
                const std::string before = Plain(at);
                const std::string after = Plain(length - at);
                ExpectWritten(before + escape.raw + after, before + escape.written + after);
                if (testing::Test::HasFailure()) return;
            }
        }
    }
}

TEST(JsonSerializer, EscapesSideBySideAndTwoInOneBlock) {
    for (const Escape& first : kEscapes) {
        for (const Escape& second : kEscapes) {
            // Everything escaped: runs of the pair up to a few blocks long.
            std::string raw;
            std::string written;
            for (int count = 0; count < 12; ++count) {
                SCOPED_TRACE(testing::Message() << count << " of " << first.name << ", " << second.name);
                ExpectWritten(raw, written);
                raw += first.raw + second.raw;
                written += first.written + second.written;
            }
            // The two apart by a few plain bytes, anywhere in a text of two blocks and more.
            for (std::size_t at = 0; at < 24; ++at) {
                for (std::size_t gap : {0u, 1u, 3u, 8u, 15u}) {
                    SCOPED_TRACE(testing::Message()
                                 << first.name << " at " << at << ", " << second.name << " " << gap << " later");
                    const std::string a = Plain(at);
                    const std::string b = Plain(gap);
                    const std::string c = Plain(40 - at);
                    ExpectWritten(a + first.raw + b + second.raw + c, a + first.written + b + second.written + c);
                    if (testing::Test::HasFailure()) return;
                }
            }
        }
    }
}

}  // namespace
}  // namespace mz
