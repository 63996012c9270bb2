// The packaged data's JSON reader reads every text as the library's own parser does:
// the same values of the same kinds (unsigned, signed, floating, to the bit), the same
// refusals at the same places of the file, and says the text is JSON exactly when the
// library accepts it.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/DataJson.h"
#include "engine/Resources.h"
#include "tests/support/JsonOutcome.h"

namespace mz {
namespace {

// The tree written out with each value's kind: json's == takes 1u, 1 and 1.0 as equal,
// and the text of a double can hide a sign of zero.
std::string Kinds(const nlohmann::json& j) {
    std::string out = std::to_string(static_cast<int>(j.type())) + ":";
    if (j.is_object()) {
        for (const auto& [key, value] : j.items()) out += "{" + key + "=" + Kinds(value) + "}";
    } else if (j.is_array()) {
        for (const auto& value : j) out += "[" + Kinds(value) + "]";
    } else if (j.is_number_float()) {
        const double d = j.get<double>();
        out += std::signbit(d) ? "-" : "+";
        out += j.dump();
    } else {
        out += j.dump();
    }
    return out;
}

void ExpectSameAsTheLibrary(const std::string& text) {
    const test::JsonOutcome library = test::RunParse([&] { return nlohmann::json::parse(text); });
    const test::JsonOutcome ours = test::RunParse([&] { return ParseDataJson(text); });
    EXPECT_EQ(ours.errorId, library.errorId);
    EXPECT_EQ(ours.error, library.error);
    EXPECT_EQ(ours.value, library.value);
    EXPECT_EQ(Kinds(ours.value), Kinds(library.value));
    EXPECT_EQ(AcceptsDataJson(text), nlohmann::json::accept(text));
    // Without exceptions: refused exactly when the library refuses.
    EXPECT_EQ(ParseDataJsonOrDiscarded(text).is_discarded(), library.errorId != 0);
    if (library.errorId == 0) {
        EXPECT_EQ(Kinds(ParseDataJsonOrDiscarded(text)), Kinds(library.value));
    }
}

TEST(DataJson, ReadsEveryTextAsTheLibraryDoes) {
    // clang-format off
    const char* const texts[] = {
        // Laid out, with whitespace of every kind between tokens and inside strings.
        " \n\t{\r\n \"objects\" : [ { \"name\" : \"A  B\" , \"position\" : [ -1 , 2.5e3 , 0 ] } ] } \n",
        "{\"a b\": \"x \\\" y \\\\\", \"c\" : \"\\u00e9 \\t\", \"d\": [ true , false , null ]}",
        "[1 ,\n 2 ]",
        "\"   \"",
        // Strings ending in backslashes, and one whose last quote is escaped.
        "[\"\\\\\", \"\\\\\\\" \" ,  \"\\\\ \\\\\"  ]",
        "[\"a\\\" ]",
        "\xEF\xBB\xBF {\"a\": 1}",
        // Tokens that only whitespace keeps apart.
        "[1 2]",
        "[true false]",
        "[- 1]",
        "[tr ue]",
        "[1 .5]",
        "[\"a\" \"b\"]",
        // Refusals, each at its place in the file as written.
        "",
        "   \n  ",
        "{\"objects\": [\n  {\"name\": \"A\",,}\n]}",
        "{\"a\": 1}   {\"b\": 2}",
        "{\"a\": \"b",
        "{\"a\":\n \"tab\there\"}",
        "\f[1]",
        "[1]\n\n  x",
        "  [1e400]",
        "{\"a\" 1}",
        // Numbers: unsigned without a sign, signed with one, the 64-bit edges and what
        // lies beyond them (read as doubles), fractions and exponents through strtod.
        "[0, -0, 7, -7, 18446744073709551615, 18446744073709551616, -9223372036854775808, -9223372036854775809]",
        "[0.5, -0.0, 1e3, 1E+3, 2.5e-3, 1e-400, 0.1, 123456789012345678901234567890.5]",
        "[01]", "[-]", "[1.]", "[.5]", "[1e]", "[1e+]", "[+1]", "[-a]", "[0x10]", "[1.5e3.2]",
        "[1e309]", "[-1e309]",
        // Strings: every one-letter escape, \u escapes (a surrogate pair, a lone one),
        // UTF-8 of each length, bytes that are not UTF-8, a control character.
        "[\"\\\" \\\\ \\/ \\b \\f \\n \\r \\t\"]",
        "[\"\\u00e9\", \"\\ud83d\\ude00\", \"\\u0041\"]",
        "[\"\\ud83d\"]",
        "[\"\\x\"]",
        "[\"\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xEF\xBF\xBF \xF4\x8F\xBF\xBF\"]",
        "[\"\xC0\xAF\"]", "[\"\xED\xA0\x80\"]", "[\"\xE0\x80\xAF\"]", "[\"\xF0\x80\x80\x80\"]",
        "[\"\xF4\x90\x80\x80\"]", "[\"\xC3\"]", "[\"\xE2\x82\"]", "[\"\xFF\"]", "[\"\x80\"]",
        "[\"a\x01b\"]", "[\"\x7F\"]",
        // Objects and arrays: empty ones nested, a key given twice (its last value stays),
        // keys that are not strings, stray and missing commas.
        "{\"a\": {}, \"b\": [[], [{}]], \"c\": [[1, [2, [3]]], 4]}",
        "{\"k\": 1, \"k\": [2], \"j\": 0}",
        "{1: 2}", "{\"a\": 1,}", "[1,]", "[,1]", "{,}", "[1 , , 2]", "{\"a\"}", "{\"a\":}",
        "[tru]", "[nul]", "[falsey]", "[true]x", "\"a\"\"b\"",
        "\xEF\xBB[1]", "\xEF\xBB\xBF", "\xEF\xBB\xBF\xEF\xBB\xBF[1]",
    };
    // clang-format on
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        ExpectSameAsTheLibrary(text);
    }
    // A text with a NUL inside, which the table's C strings cannot hold.
    ExpectSameAsTheLibrary(std::string("[1,\0 2]", 7));
    // Nested within the reader's own depth, beyond it and far beyond it (the comparison of
    // the trees recurses: a sanitizer build's stack holds a few thousand levels).
    for (const int depth : {100, 600, 1500}) {
        SCOPED_TRACE(depth);
        ExpectSameAsTheLibrary(std::string(static_cast<std::size_t>(depth), '[') + "1" +
                               std::string(static_cast<std::size_t>(depth), ']'));
        std::string objects;
        for (int i = 0; i < depth; ++i) objects += "{\"a\": [";
        objects += "true";
        for (int i = 0; i < depth; ++i) objects += "]}";
        ExpectSameAsTheLibrary(objects);
    }
}

TEST(DataJson, ReadsThePackagedDataAsTheLibraryDoes) {
    // Scenes, templates, sprite collections, materials and the tables.
    int files = 0;
    const std::filesystem::path root = Resources::AssetRoot();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json" || entry.path().string().find("CMakeFiles") != std::string::npos)
            continue;
        SCOPED_TRACE(entry.path().string());
        const auto text = Resources::ReadFile(entry.path().lexically_relative(root).generic_string());
        ASSERT_TRUE(text);
        ExpectSameAsTheLibrary(*text);
        ++files;
    }
    EXPECT_GT(files, 50);
}

}  // namespace
}  // namespace mz
