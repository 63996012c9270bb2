/*
 * Checks how tournament records pass between JSON text, memory and the clock. AllTournamentsData
 * reads up to four optional parts, ToAbsolute shifts their relative times by the current time, and
 * IsValid and IsValidDisplay compare the result with the clock. Tests that depend on time hold the
 * clock with FixedClock before they make the call. The writers use a fixed member order, so many
 * checks compare whole texts and fail when a member is moved, renamed or dropped.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "data/AllTournamentsData.h"
#include "data/Constants.h"
#include "data/DailyTournamentData.h"
#include "data/DailyTournamentPlayer.h"
#include "data/GameDataDailyTournamentRewards.h"
#include "data/GameDataTeamBattleRewards.h"
#include "data/TeamBattleData.h"
#include "foundation/Json.h"
#include "tests/support/FakeServices.h"

namespace mz {
namespace {

AllTournamentsData ReadAll(const std::string& text) {
    return AllTournamentsData::Deserialize(Json::Deserialize(text));
}

TEST(AllTournamentsData, PresentNullPartIsARecordWithDefaultsAndAbsentPartsStayNull) {
    const AllTournamentsData all = ReadAll(R"({"dailyRewards":null})");
    // ASSERT, because the next line dereferences the part. An explicit null creates the record,
    // while a member that is not there leaves the pointer null.
    ASSERT_NE(all.dailyRewards, nullptr);
    EXPECT_TRUE(all.dailyRewards->isDone);
    EXPECT_EQ(all.dailyTournament, nullptr);
    EXPECT_EQ(all.teamBattle, nullptr);
    EXPECT_EQ(all.teamRewards, nullptr);
    EXPECT_EQ(all.Serialize(),
              R"({"dailyTournament":null,"teamBattle":null,)"
              R"("dailyRewards":{"isDone":true,"tournamentId":"","pos":0,"max":0,"index":0,"rewardCoins":0,)"
              R"("rewardGems":0,"rewardPowerupId":0,"rewardPowerupAmount":0},"teamRewards":null})");
}

TEST(AllTournamentsData, EmptyOrDamagedTextGivesNoParts) {
    // No text, a null, a root that is not an object, and an object that repeats a key all end in
    // four null parts. The text is streamed so that a failure names its input.
    for (const char* text : {"", "null", "[1]", "{\"a\":1,\"a\":2}"}) {
        const AllTournamentsData all = ReadAll(text);
        EXPECT_EQ(all.Serialize(),
                  R"({"dailyTournament":null,"teamBattle":null,"dailyRewards":null,"teamRewards":null})")
            << text;
    }
}

TEST(AllTournamentsData, EveryPartSurvivesAWriteAndARead) {
    // All four parts are filled because an absent one is written as null, and a text without it
    // would not compare equal. In dailyRewards isDone is false since true is its default, so
    // losing the member would show. The team totals exceed 32 bits to cover the wide fields as
    // well.
    const std::string text =
        R"({"dailyTournament":{"tournamentId":"T1","date":"2024-01-02","index":3,"validFrom":10,"validTo":20,"levelId":20004,)"
        R"("isStarterOffline":true,"rewardCoins":1,"rewardGems":2,"rewardPowerupId":3,"rewardPowerupAmount":4,"numPlayers":2,)"
        R"("players":[{"position":1,"playerId":7,"playerFbUid":"f","playerName":"P","level":5,"score":900,"rewardCoins":50,)"
        R"("diffPosition":-2},{"position":2,"playerId":8,"playerFbUid":"","playerName":"Q","level":1,"score":10,)"
        R"("rewardCoins":0,"diffPosition":0}]},)"
        R"("teamBattle":{"date":"d","validFrom":1,"validTo":2,"goalId":4,"goalParam":3,"rewardCoins":100,"rewardId":2,)"
        R"("rewardParam":10,"red":5000000000,"blue":6000000000},)"
        R"("dailyRewards":{"isDone":false,"tournamentId":"T0","pos":2,"max":900,"index":1,"rewardCoins":30,"rewardGems":1,)"
        R"("rewardPowerupId":2,"rewardPowerupAmount":3},)"
        R"("teamRewards":{"isDone":false,"validTo":99,"contributionPercent":12,"rewardCoins":40,"rewardId":1,"rewardParam":4}})";
    EXPECT_EQ(ReadAll(text).Serialize(), text);
}

TEST(AllTournamentsData, ToAbsoluteAddsNowToEveryWindowOfThePresentParts) {
    test::FixedClock clock(1000000);
    AllTournamentsData all =
        ReadAll(R"({"dailyTournament":{"validFrom":-60,"validTo":3600},"teamBattle":{"validFrom":0,"validTo":7200},)"
                R"("teamRewards":{"validTo":86400}})");
    // Times arrive as seconds relative to now: with the clock at 1000000, a validFrom of -60
    // becomes 999940, a window that opened a minute ago.
    all.ToAbsolute();
    EXPECT_EQ(all.dailyTournament->validFrom, 999940);
    EXPECT_EQ(all.dailyTournament->validTo, 1003600);
    EXPECT_EQ(all.teamBattle->validFrom, 1000000);
    EXPECT_EQ(all.teamBattle->validTo, 1007200);
    EXPECT_EQ(all.teamRewards->validTo, 1086400);
    // The shift does not create a part that was absent.
    EXPECT_EQ(all.dailyRewards, nullptr);

    AllTournamentsData none;
    none.ToAbsolute();  // absent parts are skipped
    EXPECT_EQ(none.dailyTournament, nullptr);
}

TEST(AllTournamentsData, ToAbsoluteHoldsFarTimesInRangeInsteadOfWrapping) {
    test::FixedClock clock(1700000000);
    AllTournamentsData all;
    all.dailyTournament = std::make_shared<DailyTournamentData>();
    all.dailyTournament->validFrom = std::numeric_limits<int>::min();
    all.dailyTournament->validTo = 2000000000;  // "never ends", as a relative time
    all.ToAbsolute();
    // 1700000000 + 2000000000 is 3700000000, above the int maximum of 2147483647, so the sum is
    // held there. Wrapped, it would be negative and the tournament would look long over.
    EXPECT_EQ(all.dailyTournament->validTo, std::numeric_limits<int>::max());
    // This sum, -447483648, fits in an int and comes out exact: a time is held at the limit only
    // when the result leaves the range.
    EXPECT_EQ(all.dailyTournament->validFrom, std::numeric_limits<int>::min() + 1700000000);
    EXPECT_TRUE(all.dailyTournament->IsValid());
    // The display window reaches a minute past validTo, which is already the largest int, so this
    // check also covers that second addition.
    EXPECT_TRUE(all.dailyTournament->IsValidDisplay());
}

// Validity --------------------------------------------------------------------

struct ValidityCase {
    int now;
    bool valid;
    bool display;
};

// The plain TEST of the same name further down does not use this fixture. GoogleTest registers the
// parameterised cases under the prefix "Moments/", so the two groups stay separate suites.
class TournamentValidity : public testing::TestWithParam<ValidityCase> {};

// A tournament that ends at 1,003,600 is valid through that second and shown for a
// further minute.
TEST_P(TournamentValidity, DailyTournamentTeamBattleAndTeamRewardAgree) {
    const ValidityCase& c = GetParam();
    test::FixedClock clock(c.now);
    // The start times keep their defaults, so the outcome turns on the shared end alone. The three
    // types are checked side by side to keep their idea of "valid" the same.
    DailyTournamentData daily;
    daily.validTo = 1003600;
    TeamBattleData battle;
    battle.validTo = 1003600;
    GameDataTeamBattleRewards reward;
    reward.validTo = 1003600;
    EXPECT_EQ(daily.IsValid(), c.valid);
    EXPECT_EQ(daily.IsValidDisplay(), c.display);
    EXPECT_EQ(battle.IsValid(), c.valid);
    EXPECT_EQ(battle.IsValidDisplay(), c.display);
    EXPECT_EQ(reward.IsValid(), c.valid);
}

// Each limit is tested on both sides. 1003600 is the last valid second and 1003601 the first
// invalid one; 1003600 + 60 = 1003660 is the last second of display and 1003661 the first without
// it.
INSTANTIATE_TEST_SUITE_P(Moments, TournamentValidity,
                         testing::Values(ValidityCase{1000000, true, true}, ValidityCase{1003600, true, true},
                                         ValidityCase{1003601, false, true}, ValidityCase{1003660, false, true},
                                         ValidityCase{1003661, false, false}));

TEST(TournamentValidity, DisplayWindowDoesNotWrapAtTheTopOfTheRange) {
    test::FixedClock clock(1700000000);
    DailyTournamentData daily;
    daily.validTo = std::numeric_limits<int>::max();
    TeamBattleData battle;
    // Ten seconds below the maximum is still too close for the extra 60, so a check that only
    // looks for the exact maximum would not be enough.
    battle.validTo = std::numeric_limits<int>::max() - 10;
    EXPECT_TRUE(daily.IsValidDisplay());
    EXPECT_TRUE(battle.IsValidDisplay());
}

// Daily tournament --------------------------------------------------------------

TEST(DailyTournamentData, PlayersThatAreNotAnArrayKeepTheScalarsAndLeaveAnEmptyLadder) {
    const DailyTournamentData d = DailyTournamentData::Deserialize(Json::Deserialize(
        R"({"tournamentId":"T","levelId":20003,"isStarterOffline":true,"numPlayers":40,"players":{"position":1}})"));
    EXPECT_EQ(d.tournamentId, "T");
    EXPECT_EQ(d.levelId, 20003);
    EXPECT_TRUE(d.isStarterOffline);
    // The count is kept as sent and not corrected to the empty ladder, so numPlayers says nothing
    // about how many rows players holds.
    EXPECT_EQ(d.numPlayers, 40);
    EXPECT_TRUE(d.players.empty());
}

TEST(DailyTournamentData, NullGivesDefaultsAndWriterPutsTheFlagAfterTheLevel) {
    // An unset tournamentId or date is written as null here, whereas the rewards record writes its
    // unset tournamentId as "". The two defaults differ, so neither expected text can serve as a
    // model for the other.
    const DailyTournamentData d = DailyTournamentData::Deserialize(JsonValue());
    EXPECT_EQ(
        d.Serialize(),
        R"({"tournamentId":null,"date":null,"index":0,"validFrom":0,"validTo":0,"levelId":0,"isStarterOffline":false,)"
        R"("rewardCoins":0,"rewardGems":0,"rewardPowerupId":0,"rewardPowerupAmount":0,"numPlayers":0,"players":[]})");
}

TEST(DailyTournamentData, GetPlayerByIdFindsTheFirstMatchingRow) {
    DailyTournamentData d;
    // An empty ladder gives null, the same answer as an id that no row has.
    EXPECT_EQ(d.GetPlayerById(5), nullptr);
    d.players.resize(3);
    d.players[0].playerId = 4;
    d.players[1].playerId = 5;
    d.players[1].score = 100;
    // Rows 1 and 2 share id 5, and the score tells which one was returned: 100 is the earlier row.
    d.players[2].playerId = 5;
    d.players[2].score = 200;
    const DailyTournamentPlayer* found = d.GetPlayerById(5);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->score, 100);
    EXPECT_EQ(d.GetPlayerById(6), nullptr);
    EXPECT_EQ(d.GetPlayerById(5000000004LL), nullptr);  // no 32-bit truncation of the id
}

TEST(DailyTournamentPlayer, ReadsEveryFieldWithA64BitId) {
    // position and playerId are sent as digit texts and still read as numbers. The id 7000000000
    // does not fit in 32 bits, and the missing playerFbUid reads as an empty text.
    const DailyTournamentPlayer p = DailyTournamentPlayer::Deserialize(Json::Deserialize(
        R"({"position":"3","playerId":"7000000000","playerName":"R","level":2,"score":55,"rewardCoins":5,"diffPosition":-1})"));
    EXPECT_EQ(p.position, 3);
    EXPECT_EQ(p.playerId, 7000000000LL);
    EXPECT_EQ(p.playerFbUid, "");
    EXPECT_EQ(p.playerName, "R");
    EXPECT_EQ(p.diffPosition, -1);
}

// Team battle -------------------------------------------------------------------

struct TotalsCase {
    const char* json;
    std::int64_t red;
    std::int64_t blue;
};

// Runs the same checks on totals sent as numbers, as digit texts and as null.
class TeamBattleTotals : public testing::TestWithParam<TotalsCase> {};

// Totals above 2^31 come back whole, sent as numbers or as digit texts.
TEST_P(TeamBattleTotals, KeepAll64Bits) {
    const TeamBattleData t = TeamBattleData::Deserialize(Json::Deserialize(GetParam().json));
    EXPECT_EQ(t.red, GetParam().red);
    EXPECT_EQ(t.blue, GetParam().blue);
    // The second trip goes through the writer too, which has to print the full 64-bit value for
    // red to come back unchanged.
    EXPECT_EQ(TeamBattleData::Deserialize(Json::Deserialize(t.Serialize())).red, GetParam().red);
}

// 2147483648 is 2^31, one more than a signed 32-bit int holds, so the smallest possible narrowing
// already shows. The texts cover a negative total as well, and a null total reads as 0.
INSTANTIATE_TEST_SUITE_P(
    Forms, TeamBattleTotals,
    testing::Values(TotalsCase{R"({"red":2147483648,"blue":3000000000})", 2147483648LL, 3000000000LL},
                    TotalsCase{R"({"red":"2147483648","blue":"-9000000000"})", 2147483648LL, -9000000000LL},
                    TotalsCase{R"({"red":12,"blue":null})", 12, 0}));

TEST(TeamBattleData, WriterUsesDeclarationOrder) {
    TeamBattleData t;
    t.date = "2024-05-06";
    t.goalId = Constants::TEAM_BATTLE_GOAL_TILES;
    // Fits in an unsigned 32-bit number but not in a signed one, so the text below also shows that
    // the writer does not narrow the total.
    t.red = 4000000000LL;
    EXPECT_EQ(t.Serialize(),
              R"({"date":"2024-05-06","validFrom":0,"validTo":0,"goalId":4,"goalParam":0,"rewardCoins":0,"rewardId":0,)"
              R"("rewardParam":0,"red":4000000000,"blue":0})");
}

TEST(GameDataTeamBattleRewards, WriterUsesDeclarationOrderAndFlagReadsLeniently) {
    // validTo comes as the text "5" and is written back as the number 5. rewardCoins is not sent,
    // yet the writer still puts it in its place, as 0.
    const GameDataTeamBattleRewards r = GameDataTeamBattleRewards::Deserialize(
        Json::Deserialize(R"({"isDone":"false","validTo":"5","contributionPercent":7,"rewardId":2,"rewardParam":15})"));
    EXPECT_FALSE(r.isDone);  // a text other than "True"/"true" reads false
    EXPECT_EQ(r.Serialize(),
              R"({"isDone":false,"validTo":5,"contributionPercent":7,"rewardCoins":0,"rewardId":2,"rewardParam":15})");
}

}  // namespace
}  // namespace mz
