// The guarded record read: a damaged record is a warning in every build, and the
// caller gets the record as read up to the damage.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/ChallengeData.h"
#include "data/Constants.h"
#include "data/DailyTournamentData.h"
#include "data/FriendData.h"
#include "data/GameData.h"
#include "data/GameDataWheel.h"
#include "data/RecordReader.h"
#include "foundation/Json.h"
#include "tests/support/LogCapture.h"

namespace mz {
namespace {

using test::LogCapture;

// One row of the table below. The row brings its own read function because the record types share
// no base to read through; this lets one test body serve them all.
struct DamagedRecord {
    const char* name;
    // Well-formed JSON in the rows below: the damage is a value of the wrong kind, so it shows up
    // in the record reader and not in the parser.
    const char* json;
    // Reads the record and answers whether what was read before the damage survived.
    std::function<bool(const JsonValue&)> readKeepsTheFieldsBefore;
    const char* warning;  // part of the warning
};

class RecordReaderDamaged : public testing::TestWithParam<DamagedRecord> {};

TEST_P(RecordReaderDamaged, WritesOneWarningInAReleaseBuildAndKeepsWhatWasRead) {
    const DamagedRecord& c = GetParam();
    const JsonValue parsed = Json::Deserialize(c.json);
    // Opened after the parse, so the count covers what the record read writes and nothing from the
    // parser.
    LogCapture log{LogCapture::DebugLines::Off};
    // EXPECT, so that the warning is still checked when the fields were lost.
    EXPECT_TRUE(c.readKeepsTheFieldsBefore(parsed));
    // ASSERT, because the failure message of the next check takes the first captured line and
    // needs one to exist.
    ASSERT_EQ(log.Count(LogLevel::Warning), 1u) << c.json;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << log.Lines().front().text;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Records, RecordReaderDamaged, testing::Values(
    DamagedRecord{"GameDataNotAnObject", "[1, 2]",
                  [](const JsonValue& v) { return !GameData::Deserialize(v).isValid; }, "GameData: not an object"},
    DamagedRecord{"GameDataPowerupsNotAList", R"({"coins": 12, "powerups": 3})",
                  [](const JsonValue& v) { const GameData d = GameData::Deserialize(v); return d.coins == 12 && !d.isValid; },
                  "powerups: not an array"},
    DamagedRecord{"ChallengeNotAnObject", "7",
                  [](const JsonValue& v) { return ChallengeData::Deserialize(v).score == 0; }, "ChallengeData: not an object"},
    DamagedRecord{"TournamentPlayersNotAList", R"({"levelId": 4, "players": {"a": 1}})",
                  [](const JsonValue& v) { const auto d = DailyTournamentData::Deserialize(v); return d.levelId == 4 && d.players.empty(); },
                  "players: not an array"},
    DamagedRecord{"WheelItemsNotAList", R"({"validTo": 9, "items": "many"})",
                  [](const JsonValue& v) { return GameDataWheel::Deserialize(v).validTo == 9; }, "items: not an array"},
    DamagedRecord{"FriendListNotAList", R"({"userId": 1})",
                  [](const JsonValue& v) { return FriendData::DeserializeList(v).empty(); }, "FriendData list: not an array"},
    DamagedRecord{"TableRecordRequiredListMissing", R"({"id": 120, "tileType": 2, "otherTiles": 5})",
                  [](const JsonValue& v) { const auto o = Constants::MainTileObject::Deserialize(v); return o.id == 120 && o.tileType == 2; },
                  "otherTiles: not an array"}),
    [](const testing::TestParamInfo<DamagedRecord>& info) { return std::string(info.param.name); });
// clang-format on

TEST(RecordReader, SoundRecordWritesNothing) {
    LogCapture log{LogCapture::DebugLines::Off};
    const GameData data =
        GameData::Deserialize(Json::Deserialize(R"({"coins": 5, "powerups": [{"id": 1, "amount": 2}]})"));
    EXPECT_TRUE(data.isValid);
    EXPECT_EQ(data.coins, 5);
    // Checks the whole capture, not just warnings: a captured line of any level fails a sound
    // read.
    EXPECT_TRUE(log.Lines().empty());
}

// Nothing stored yet, or a member the server sends as null: defaults, and no warning.
TEST(RecordReader, NullIsNothingStoredAndNoFailure) {
    LogCapture log{LogCapture::DebugLines::Off};
    // Null is silent but still not valid, so isValid is how a caller tells that nothing was
    // stored.
    EXPECT_FALSE(GameData::Deserialize(JsonValue()).isValid);
    EXPECT_EQ(DailyTournamentData::Deserialize(JsonValue()).levelId, 0);
    EXPECT_TRUE(FriendData::DeserializeList(JsonValue()).empty());
    // The streamed front() is evaluated only when the check fails, that is, when there is a line
    // to show.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

// The counterpart of the row with "powerups": 3. A missing list keeps the record valid and quiet,
// while a list of the wrong kind costs isValid and writes a warning.
TEST(RecordReader, AbsentListMemberAddsNothingAndIsNoFailure) {
    LogCapture log{LogCapture::DebugLines::Off};
    const GameData data = GameData::Deserialize(Json::Deserialize(R"({"coins": 5})"));
    EXPECT_TRUE(data.isValid);
    EXPECT_TRUE(data.powerups.empty());
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace mz
