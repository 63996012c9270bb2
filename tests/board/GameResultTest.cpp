// The result a finished game hands to its windows: bonus, coins and XP, what is left
// of the boosters, the tournament and challenge it counts for, and its statistics.

#include <gtest/gtest.h>

#include "board/GameBoard.h"
#include "board/NormalBoardInit.h"
#include "data/ChallengeData.h"
#include "data/Constants.h"
#include "data/GameDataTeamBattleRewards.h"
#include "data/GameManager.h"
#include "tests/support/board/BoardSandbox.h"

namespace mz {
namespace {

// The team reward rows set their end times relative to this value, so it has to match the time the
// board sees. If the two drift apart, kNow + 60 and kNow - 1 no longer fall on opposite sides of
// expiry.
constexpr int kNow = 1700000000;  // the sandbox's clock

class GameResultFixture : public ::testing::Test {
protected:
    test::BoardSandbox sandbox;
    // Points into sandbox and is set only after StartGame, so it must not outlive the fixture or
    // be read before SetUp.
    GameBoard* b = nullptr;

    void SetUp() override {
        sandbox.StartGame(20001);
        b = &sandbox.board();
    }
    // The reward goes into the GameManager singleton and not into the board, so it stays in force
    // until another call replaces or clears it.
    static void TeamReward(int rewardId, int param, int validTo) {
        auto reward = std::make_shared<GameDataTeamBattleRewards>();
        reward->rewardId = rewardId;
        reward->rewardParam = param;
        reward->validTo = validTo;
        GameManager::Instance().SetTeamRewards(reward);
    }
};

// Each row adds the two percentages before applying them to the score. In the third row, 150 is
// cut to 99, level 5 adds 5, and 104 % of 10000 gives 10400, so a bonus can exceed the score
// itself.
struct BonusCase {
    int score;
    int playerLevel;  // the level bonus comes from the packaged table
    int teamParam;    // -1: no team reward
    int teamValidTo;
    int expectedBonus;
    const char* why;
};

// clang-format off
const BonusCase kBonuses[] = {
    {12345, 10, -1,  0,        1234,  "10 % of the score; 1234.5 goes to the even 1234"},
    {12355, 10, -1,  0,        1236,  "1235.5 goes to the even 1236"},
    {10000, 5,  150, kNow + 60, 10400, "the team bonus is clamped to 99 %, plus 5 %"},
    {10000, 1,  0,   kNow + 60, 300,   "a team bonus of 0 still counts 1 % while valid, plus level 1's 2 %"},
    {10000, 1,  50,  kNow - 1,  200,   "an expired team reward adds nothing to level 1's 2 %"},
    {10000, 50, -1,  0,        2000,  "20 % from level 50 on"},
    {0,     50, 99,  kNow,     0,     "nothing of nothing"},
};
// clang-format on

TEST_F(GameResultFixture, BonusIsTheLevelAndTeamPercentOfTheScore) {
    for (const BonusCase& c : kBonuses) {
        GameManager::Instance().SetLevel(c.playerLevel);
        // Clears the reward left by the previous row; without this, a row with teamParam -1 would
        // still be paid the earlier team bonus.
        GameManager::Instance().SetTeamRewards(nullptr);
        // A param of 0 passes this check and installs a real reward, which the fourth row needs: 1
        // % for the team plus 2 % for the level makes 300.
        if (c.teamParam >= 0) TeamReward(Constants::TEAM_BATTLE_REWARD_SCORE_BONUS, c.teamParam, c.teamValidTo);
        const GameBoard::GameResult r = b->ResultFor(c.score);
        EXPECT_EQ(r.scoreBonus, c.expectedBonus) << c.why;
        EXPECT_EQ(r.sumScore, c.score + c.expectedBonus) << c.why;
    }
}

TEST_F(GameResultFixture, TeamRewardsOfAnotherKindGiveNoBonus) {
    GameManager::Instance().SetLevel(1);
    const int levelOnly = b->ResultFor(10000).scoreBonus;
    EXPECT_EQ(levelOnly, 200) << "level 1's 2 %";
    // The reward is still valid and has a param of 50, so only its kind rules it out. If the kind
    // were ignored, the bonus would be 52 %, or 5200, instead of 200.
    TeamReward(Constants::TEAM_BATTLE_REWARD_SCORE_BONUS + 1, 50, kNow + 60);
    EXPECT_EQ(b->ResultFor(10000).scoreBonus, levelOnly);
}

TEST_F(GameResultFixture, CoinsAndXpComeFromTheFixedRowOrTheSummedScore) {
    GameManager::Instance().SetLevel(1);  // a fixed row: whatever the score
    EXPECT_EQ(b->ResultFor(500).coins, 20);
    EXPECT_EQ(b->ResultFor(500).xp, 600);
    // The level 10 bonus is 10 %, so the sum that picks the row is 10450 and not the 9500 passed
    // in.
    GameManager::Instance().SetLevel(10);  // by the summed score: 9500 + 950
    const auto r = b->ResultFor(9500);
    EXPECT_EQ(r.coins, 10);
    EXPECT_EQ(r.xp, 250);
    EXPECT_EQ(r.showXp, r.xp);
}

TEST_F(GameResultFixture, CarriesWhatIsLeftAndWhatTheGameCountsFor) {
    // The result reports the bar as a fraction of its maximum. The cast drops any remainder, so an
    // exact 0.5 needs a maximum that halves to a whole number.
    b->SetBoosterBarFromMax(static_cast<int>(kBoardTuning.POWERUP_BAR_MAX - (kBoardTuning.POWERUP_BAR_MAX / 2)));
    // These statics are set after the game has started, and the result still follows them: they
    // are read when getGameResult is called, as the second call below shows with another id.
    NormalBoardInit::GAME_TYPE = Constants::GAME_TYPE_CHALLENGE;
    NormalBoardInit::CHALLENGE_ID = "C1";
    auto challenge = std::make_shared<ChallengeData>();
    challenge->challengeId = "C1";
    challenge->score = 4321;
    GameManager::Instance().SetChallenges({challenge});
    const auto r = b->getGameResult();
    EXPECT_EQ(r.levelId, 20001);
    EXPECT_FLOAT_EQ(r.boosterBar, 0.5f);
    EXPECT_EQ(r.boosters, 0);
    EXPECT_EQ(r.gameType, Constants::GAME_TYPE_CHALLENGE);
    EXPECT_EQ(r.challengeId, "C1");
    EXPECT_EQ(r.challengeScore, 4321);
    EXPECT_EQ(r.stats.get(), &b->Stats()) << "the board's own statistics, still growing";
    // No challenge in the list has this id any more, so the score falls back to 0 instead of
    // keeping the 4321 found before.
    NormalBoardInit::CHALLENGE_ID = "gone";
    EXPECT_EQ(b->getGameResult().challengeScore, 0);
}

TEST(GameResultOfABoard, BoostersLeftOnTheBoardAreCounted) {
    test::BoardSandbox local;
    // The level must be registered before StartGame can open it by its id. Its rows hold two B
    // cells, and those are the 2 boosters expected below.
    test::BoardSandbox::AddLevel(test::BoardSandbox::MakeLevel(92001, {"B11", "22B", "333"}, {1, 2, 3}));
    local.StartGame(92001);
    local.board().SetBoosterBarFromMax(static_cast<int>(kBoardTuning.POWERUP_BAR_MAX / 2));
    EXPECT_EQ(local.board().getGameResult().boosters, 2);
    EXPECT_FLOAT_EQ(local.board().getGameResult().boosterBar, 0.5f);
}

TEST(GameStats, CountsWhatTheGameRemovedAndFired) {
    GameBoard::GameStats stats;
    EXPECT_EQ(stats.GetTile(1), 0);
    EXPECT_EQ(stats.GetPowerup(Constants::POWERUP_BOMB), 0);
    for (int i = 0; i < 15; ++i) stats.AddTile(1);
    stats.AddPowerup(Constants::POWERUP_BOMB);
    stats.AddPowerup(Constants::POWERUP_BOMB);
    stats.AddPowerup(Constants::POWERUP_LIGHTNING);
    EXPECT_EQ(stats.GetTile(1), 15);
    EXPECT_EQ(stats.GetTile(2), 0);
    EXPECT_EQ(stats.GetPowerup(Constants::POWERUP_BOMB), 2);
    // The total runs across kinds: two bombs and one lightning make 3.
    EXPECT_EQ(stats.numPowerups, 3);
}

TEST(GameStatsOfAGame, FiveRedGroupsOfThreeCountFifteenRedPieces) {
    test::BoardSandbox sandbox;
    test::BoardSandbox::AddLevel(test::BoardSandbox::MakeLevel(92002, {"1222", "1333", "1444"}, {1, 2, 3, 4}));
    sandbox.StartGame(92002);
    GameBoard& b = sandbox.board();
    b.SetTimeActive(false);
    // Five quick taps: with a debug build's frenzy after three, its ring would take the
    // neighbours too. A game without the frenzy keeps this about the groups alone.
    b.DisableFishFrenzy();
    for (int i = 0; i < 5; ++i) {
        // Painting has to wait until the board is at rest, because pieces that are still falling
        // would carry the new params to other cells or arrive after them.
        ASSERT_TRUE(sandbox.StepUntilSettled());
        for (int y = 0; y < 3; ++y) {
            // The param is written to both the tile and the object on it, so that the two agree on
            // the kind when the tap looks for a group.
            b.GetMainTile(0, y)->SetParam(1);
            b.GetMainTile(0, y)->Object()->ChangeMatchableParam(1);
        }
        for (int y = 0; y < 3; ++y) {  // keep column 1 from joining
            // Rows 0 to 2 get kinds 2, 3 and 4. None equals the 1 in column 0, and no two are
            // alike, so the tapped group stays at three pieces whatever refilled the columns
            // beyond.
            b.GetMainTile(1, y)->SetParam(2 + y);
            b.GetMainTile(1, y)->Object()->ChangeMatchableParam(2 + y);
        }
        sandbox.TapCell(0, 1);
    }
    // The fifth group is counted only once its removal has run, so the board settles once more
    // before the totals are read: 5 taps of 3 pieces make 15.
    ASSERT_TRUE(sandbox.StepUntilSettled());
    EXPECT_EQ(b.Stats().GetTile(1), 15);
    EXPECT_EQ(b.Stats().GetTile(2) + b.Stats().GetTile(3) + b.Stats().GetTile(4), 0);
}

}  // namespace
}  // namespace mz
