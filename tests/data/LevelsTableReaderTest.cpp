/*
 * Holds the quick reader of the levels table against the general JSON reader. The quick one may do
 * just two things: return the same records as the general one, for a text that also reads
 * completely there, or return nothing and leave the text to the general one. ReadGenerally()
 * supplies the reference, and records are compared through the text they serialise to. Most cases
 * come from one sample level, changed in a single spot by LevelWith() and wrapped in a table by
 * Table().
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "data/Constants.h"
#include "data/LevelsTableReader.h"
#include "engine/DataJson.h"
#include "engine/Resources.h"
#include "foundation/Json.h"
#include "foundation/ReadCheck.h"
#include "tests/data/PlayerStateFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace mz {
namespace {

using C = ConstantsTables;

// What the general reader makes of a table's text: the records by key, each written as
// the record writes itself, and whether the text read completely (strict JSON, every
// member there and of its kind, the names numbers as written).
struct General {
    std::map<int, std::string> records;
    bool complete = false;
};

General ReadGenerally(const std::string& text) {
    // Lives for the whole call, so that log messages about the texts read here are captured.
    test::LogCapture quiet;
    General out;
    // Has to exist before the parse and the conversion below, since its verdict covers what is
    // read during its lifetime. With Required, an absent member counts as a fault too.
    ReadCheck check(ReadCheck::Members::Required);
    const JsonValue parsed = Json::Deserialize(text);
    for (const auto& [key, level] : C::Level::DeserializeDictionary(parsed)) out.records[key] = level.Serialize();
    // Three separate demands: the top level is an object, the text is strict JSON, and the check
    // saw no fault in the members. A lenient parse may still yield records when one of them fails.
    out.complete = parsed.IsMap() && AcceptsDataJson(text) && check.Complete();
    return out;
}

// Brings the quick reader's levels into the same shape as General::records, so that both maps can
// be compared directly and a mismatch prints as readable text.
std::map<int, std::string> Written(const std::map<int, C::Level>& levels) {
    std::map<int, std::string> out;
    for (const auto& [key, level] : levels) out[key] = level.Serialize();
    return out;
}

// The cases below search this text for exact fragments, spaces included, such as "\"width\": 2". A
// change of wording or spacing here has to be carried over to them. The two tiles match the size
// of 2 by 1.
constexpr const char* kLevel =
    R"({"id": 7, "name": "Pond", "comment": "c", "width": 2, "height": 1, "maxGeneratedScore": 900, )"
    R"("fishFrenzy": true, "boosters": false, "outOfTurns": true, "matchables": [1, 2], )"
    R"("tiles": [{"id": 100, "param": 1}, {"id": 0, "param": 0}]})";

// The key is put in as it stands, without checking or escaping, so that a case can pass a
// malformed one such as "07".
std::string Table(const std::string& level, const std::string& key = "7") {
    return "{\"" + key + "\": " + level + "}";
}

// A member of kLevel replaced: "width": 2 by `replacement`.
std::string LevelWith(const std::string& member, const std::string& replacement) {
    // Replaces the first occurrence only. If the fragment is not there, the expectation fails and
    // replace() then throws std::out_of_range, so a case cannot go on with an unchanged level.
    std::string level = kLevel;
    const std::size_t at = level.find(member);
    EXPECT_NE(at, std::string::npos) << member;
    return level.replace(at, member.size(), replacement);
}

TEST(LevelsTableReader, ReadsThePackagedTableAsTheGeneralReaderDoes) {
    const std::optional<std::string> text = Resources::ReadFile("text/Constants_LEVELS.json");
    ASSERT_TRUE(text);
    const auto direct = LevelsTableReader::Read(*text);
    ASSERT_TRUE(direct) << "the packaged table is in the form the quick read takes";
    const General general = ReadGenerally(*text);
    EXPECT_TRUE(general.complete);
    EXPECT_EQ(Written(*direct), general.records);
    // Keeps the comparison above from passing on two tables that are both nearly empty.
    EXPECT_GT(direct->size(), 10u);
}

// Texts the quick read takes: each reads completely through the general reader too, to
// the same records.
TEST(LevelsTableReader, TakesOnlyWhatTheGeneralReaderReadsCompletelyToTheSameRecords) {
    // Besides the order, this level has empty texts, sizes of zero and an id of -4 while Table()
    // files it under 7: the key and the id do not have to agree.
    const std::string reordered =
        R"({"tiles": [], "matchables": [3], "outOfTurns": false, "boosters": true, "fishFrenzy": false, )"
        R"("maxGeneratedScore": 0, "height": 0, "width": 0, "comment": "", "name": "", "id": -4})";
    struct Case {
        const char* name;
        std::string text;
    };
    // clang-format off
    const Case cases[] = {
        {"one level", Table(kLevel)},
        {"no level", "{}"},
        {"no level, spaced", " \r\n\t{ \n } \n"},
        {"members in another order", Table(reordered)},
        {"no whitespace", R"({"1":{"id":1,"name":"a","comment":"b","width":1,"height":1,"maxGeneratedScore":5,"fishFrenzy":false,"boosters":false,"outOfTurns":false,"matchables":[],"tiles":[]}})"},
        {"keys zero and negative", "{\"0\": " + std::string(kLevel) + ", \"-12\": " + kLevel + "}"},
        {"the 32-bit extremes", R"({"1": {"id": 2147483647, "name": "", "comment": "", "width": -2147483648, "height": 0, "maxGeneratedScore": -1, "fishFrenzy": false, "boosters": false, "outOfTurns": false, "matchables": [2147483647, -2147483648], "tiles": [{"param": -2147483648, "id": 2147483647}]}})"},
        {"a level that deals no colour", Table(LevelWith("[1, 2]", "[]"))},
        {"printable ASCII in a name", Table(LevelWith("\"Pond\"", "\"a ~!#$%&'()*+,-./:;<=>?@[]^_`{|}\""))},
        {"two levels", "{\"7\": " + std::string(kLevel) + ",\n\"8\": " + kLevel + "}"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto direct = LevelsTableReader::Read(c.text);
        const General general = ReadGenerally(c.text);
        // An assertion and not an expectation, because the result is dereferenced below.
        ASSERT_TRUE(direct) << c.text;
        EXPECT_TRUE(general.complete) << c.text;
        EXPECT_EQ(Written(*direct), general.records);
    }
}

// Texts the quick read declines: the general reader reads them (with or without a fault),
// so their values and faults stay what they always were.
TEST(LevelsTableReader, DeclinesEveryOtherForm) {
    // Each text is a near miss. The numbers beyond 32 bits are picked to look right if cut off:
    // 4294967303 is 2^32 + 7 and would become key 7, and 4294967298 is 2^32 + 2 and would become
    // the original width of 2. A reader that wraps instead of declining would be caught by them.
    struct Case {
        const char* name;
        std::string text;
    };
    // clang-format off
    const Case cases[] = {
        {"empty", ""},
        {"a list", "[" + std::string(kLevel) + "]"},
        {"a member missing", Table(LevelWith("\"comment\": \"c\", ", ""))},
        {"a member of its own", Table(LevelWith("\"id\": 7", "\"id\": 7, \"colour\": 1"))},
        {"a member twice", Table(LevelWith("\"id\": 7", "\"id\": 7, \"id\": 8"))},
        {"a layout entry's member twice", Table(LevelWith("{\"id\": 0, \"param\": 0}", "{\"id\": 0, \"param\": 0, \"param\": 1}"))},
        {"a layout entry's member missing", Table(LevelWith("{\"id\": 0, \"param\": 0}", "{\"id\": 0}"))},
        {"a layout entry that is null", Table(LevelWith("{\"id\": 0, \"param\": 0}", "null"))},
        {"a level twice", "{\"7\": " + std::string(kLevel) + ", \"7\": " + kLevel + "}"},
        {"a key with a leading zero", Table(kLevel, "07")},
        {"a key with a word", Table(kLevel, "a7")},
        {"a key with a space", Table(kLevel, " 7")},
        {"a key minus zero", Table(kLevel, "-0")},
        {"a key beyond 32 bits", Table(kLevel, "4294967303")},
        {"a number as a text", Table(LevelWith("\"width\": 2", "\"width\": \"2\""))},
        {"a text as a number", Table(LevelWith("\"Pond\"", "5"))},
        {"a flag as a number", Table(LevelWith("\"boosters\": false", "\"boosters\": 0"))},
        {"a flag as a text", Table(LevelWith("\"boosters\": false", "\"boosters\": \"true\""))},
        {"a fraction", Table(LevelWith("\"width\": 2", "\"width\": 2.0"))},
        {"an exponent", Table(LevelWith("\"width\": 2", "\"width\": 2e0"))},
        {"a leading zero", Table(LevelWith("\"width\": 2", "\"width\": 02"))},
        {"a number beyond 32 bits", Table(LevelWith("\"width\": 2", "\"width\": 4294967298"))},
        {"a colour beyond 32 bits", Table(LevelWith("[1, 2]", "[1, 4294967298]"))},
        {"a colour as a text", Table(LevelWith("[1, 2]", "[1, \"2\"]"))},
        {"a number run into a word", Table(LevelWith("\"width\": 2", "\"width\": 2x"))},
        {"a flag run into a word", Table(LevelWith("\"boosters\": false", "\"boosters\": falsey"))},
        {"an escape in a name", Table(LevelWith("\"Pond\"", "\"Po\\\"nd\""))},
        {"a letter beyond ASCII", Table(LevelWith("\"Pond\"", "\"Pond\xC3\xA9\""))},
        {"a tab in a name", Table(LevelWith("\"Pond\"", "\"Po\tnd\""))},
        {"a trailing comma in a list", Table(LevelWith("[1, 2]", "[1, 2,]"))},
        {"a trailing comma in the table", "{\"7\": " + std::string(kLevel) + ",}"},
        {"a missing comma", Table(LevelWith("\"width\": 2,", "\"width\": 2"))},
        {"cut short", Table(kLevel).substr(0, 60)},
        {"a stray word after the table", Table(kLevel) + " x"},
        {"a second table after the first", Table(kLevel) + "{}"},
        {"a byte order mark", "\xEF\xBB\xBF" + Table(kLevel)},
        {"a NUL after the table", Table(kLevel) + std::string(1, '\0')},
        {"a form feed as whitespace", "\f" + Table(kLevel)},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the refusal is checked; what the general reader makes of such a text is left to the
        // next test.
        EXPECT_FALSE(LevelsTableReader::Read(c.text)) << c.text;
    }
}

// Through the table: a text the quick read declines is still read by the general reader,
// its values and its fault as they always were.
TEST(LevelsTableReader, ADeclinedTableStillLoadsThroughTheGeneralReader) {
    // Has to stand before the table is first asked for, so that getLEVELS() finds the text written
    // here.
    test::TableSandbox tables;
    // A member of its own is passed over by the general reader, without a fault.
    tables.Write("LEVELS", Table(LevelWith("\"id\": 7", "\"id\": 7, \"colour\": 1")));
    test::LogCapture log;
    const auto& levels = Constants::getLEVELS();
    // Stops here if the level did not load, since at(7) would throw on an empty map. The size
    // check on the tiles guards the index in the same way.
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels.at(7)->maxGeneratedScore, 900);
    ASSERT_EQ(levels.at(7)->tiles.size(), 2u);
    EXPECT_EQ(levels.at(7)->tiles[0].id, 100);
}

}  // namespace
}  // namespace mz
