// The packaged data's JSON reader reads every text as the library's own parser does:
// the same values, the same refusals at the same places of the file.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/DataJson.h"
#include "engine/Resources.h"

namespace mz {
namespace {

// What a parse gave: the value, or the refusal's id and text (which says where).
struct Outcome {
    nlohmann::json value;
    int errorId = 0;
    std::string error;
};

template <class Parse>
Outcome Run(Parse parse) {
    Outcome out;
    try {
        out.value = parse();
    } catch (const nlohmann::json::exception& e) {
        out.errorId = e.id;
        out.error = e.what();
    }
    return out;
}

void ExpectSameAsTheLibrary(const std::string& text) {
    const Outcome library = Run([&] { return nlohmann::json::parse(text); });
    const Outcome ours = Run([&] { return ParseDataJson(text); });
    EXPECT_EQ(ours.errorId, library.errorId);
    EXPECT_EQ(ours.error, library.error);
    EXPECT_EQ(ours.value, library.value);
    // Without exceptions: refused exactly when the library refuses.
    EXPECT_EQ(ParseDataJsonOrDiscarded(text).is_discarded(), library.errorId != 0);
    if (library.errorId == 0) {
        EXPECT_EQ(ParseDataJsonOrDiscarded(text), library.value);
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
    };
    // clang-format on
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        ExpectSameAsTheLibrary(text);
    }
}

TEST(DataJson, ReadsThePackagedScenesAsTheLibraryDoes) {
    int scenes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Resources::AssetRoot() / "scenes")) {
        SCOPED_TRACE(entry.path().string());
        const auto text = Resources::ReadFile("scenes/" + entry.path().filename().string());
        ASSERT_TRUE(text);
        ExpectSameAsTheLibrary(*text);
        ++scenes;
    }
    EXPECT_GT(scenes, 0);
}

}  // namespace
}  // namespace mz
