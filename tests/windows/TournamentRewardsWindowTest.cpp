// The reward windows: the watcher opens the daily result first, then the team's, each
// once, only over the hub; the acknowledgement is queued once and the reward is done.

#include <gtest/gtest.h>

#include "data/GameDataDailyTournamentRewards.h"
#include "data/GameDataTeamBattleRewards.h"
#include "tests/windows/TournamentsHubFixture.h"
#include "windows/TournamentRewardsWindow.h"

namespace mz {
namespace {

// The helpers place a reward with isDone false in the game data, and stepping time lets the
// watcher find it. What was acknowledged is read back from the recording server.
class RewardWindows : public test::TournamentsHub {
protected:
    // The id ties a reward to its tournament, so passing the same id twice plays the same reward
    // arriving again. The index of 1 is the number expected back in the acknowledgement.
    void PendingDaily(int pos, std::string id = "D1") {
        auto r = std::make_shared<GameDataDailyTournamentRewards>();
        r->isDone = false;
        r->tournamentId = std::move(id);
        r->pos = pos;
        r->max = 40;
        r->index = 1;
        r->rewardCoins = 1500;
        r->rewardGems = 20;
        r->rewardPowerupId = 3;
        r->rewardPowerupAmount = 2;
        Gm().SetDailyRewards(r);
    }
    // validTo is the end of the reward's effect: kNow - 1 makes it already over, kNow + 3600
    // leaves an hour.
    void PendingTeam(int validTo) {
        auto r = std::make_shared<GameDataTeamBattleRewards>();
        r->isDone = false;
        r->validTo = validTo;
        r->contributionPercent = 20;
        r->rewardCoins = 700;
        r->rewardId = Constants::TEAM_BATTLE_REWARD_SCORE_BONUS;
        r->rewardParam = 10;
        Gm().SetTeamRewards(r);
    }
    // The number tells the rewards apart: a daily one gives its index, 1 here, and a team one
    // gives GAME_TYPE_TEAM.
    std::vector<int> Acks() const {
        std::vector<int> out;
        for (const auto& a : server->Of(Constants::ACTION_REWARD_ACKNOWLEDGED)) out.push_back(a.intParam1);
        return out;
    }
    void Yay(const std::string& window) { Tap(Win(window + "/Cont/Ok")); }
};

TEST_F(RewardWindows, DailyFirstThenTeamEachOnceAndAcknowledgedOnce) {
    PendingDaily(3);
    PendingTeam(kNow + 3600);
    Load();
    StepSeconds(1.1f);
    EXPECT_TRUE(Shown("TournamentRewards"));
    EXPECT_FALSE(Shown("TeamBattleRewards"));
    // The reward is done and acknowledged as soon as its window shows. OK has not been tapped yet,
    // so closing the window must not be what sends it.
    EXPECT_TRUE(Gm().DailyRewards()->isDone);
    EXPECT_EQ(Acks(), std::vector<int>({1}));
    EXPECT_TRUE(Win("TournamentRewards/Cont/Rest")->activeSelf());
    EXPECT_FALSE(Win("TournamentRewards/Cont/First")->activeSelf());
    EXPECT_NE(WinText("TournamentRewards/Cont/Rest/Text").find("3rd"), std::string::npos);

    // The team reward is still pending during these two seconds and has to wait until the daily
    // window is closed.
    StepSeconds(2);
    EXPECT_FALSE(Shown("TeamBattleRewards")) << "never over another reward window";
    // The second tap reaches a window that is already closing; the count of two acknowledgements
    // at the end shows that it added none.
    Yay("TournamentRewards");
    Yay("TournamentRewards");
    StepSeconds(1.5f);
    EXPECT_TRUE(Shown("TeamBattleRewards"));
    EXPECT_EQ(Acks(), std::vector<int>({1, Constants::GAME_TYPE_TEAM}));
    EXPECT_NE(WinText("TeamBattleRewards/Cont/TimeLeft").find("01:00:00 left"), std::string::npos);

    Yay("TeamBattleRewards");
    StepSeconds(3);
    EXPECT_FALSE(Shown("TournamentRewards"));
    EXPECT_FALSE(Shown("TeamBattleRewards"));
    EXPECT_EQ(Acks().size(), 2u) << "nothing twice";
}

TEST_F(RewardWindows, TheServerSendingAnAcknowledgedRewardAgainShowsNothing) {
    PendingDaily(1, "D7");
    Load();
    StepSeconds(1.1f);
    ASSERT_TRUE(Shown("TournamentRewards"));
    EXPECT_TRUE(Win("TournamentRewards/Cont/First")->activeSelf());
    Yay("TournamentRewards");
    StepSeconds(1);
    // This is a new object with isDone false, so that flag cannot hold the window back. The
    // repeated id D7 is what marks it as already shown.
    PendingDaily(1, "D7");  // the server has not processed the acknowledgement yet
    StepSeconds(3);
    EXPECT_FALSE(Shown("TournamentRewards"));
    EXPECT_EQ(Acks().size(), 1u);
}

TEST_F(RewardWindows, NothingOpensWhileTheHubIsAwayOrForAnExpiredTeamReward) {
    PendingTeam(kNow - 1);
    Load();
    StepSeconds(2.1f);
    EXPECT_FALSE(Shown("TeamBattleRewards")) << "its effect is over";
    // The hub is hidden before any time is stepped, so the watcher gets no chance to open the
    // window in between. The reward stays pending and opens once the hub is back.
    PendingDaily(2);
    GUIUtils::HideTournaments(false);
    StepSeconds(2.1f);
    EXPECT_FALSE(Shown("TournamentRewards")) << "only over the hub";
    GUIUtils::ShowTournaments(false, false);
    StepSeconds(1.1f);
    EXPECT_TRUE(Shown("TournamentRewards"));
}

TEST_F(RewardWindows, ReShowingTheTeamRewardSendsNoSecondAcknowledgement) {
    PendingTeam(kNow + 100);
    // Set before Load, so the watcher does not meet this reward as a pending one.
    Gm().TeamRewards()->isDone = true;  // shown and acknowledged before
    Load();
    StepSeconds(1.1f);
    ASSERT_FALSE(Shown("TeamBattleRewards"));
    // The running reward waits at the bottom bar's left end: its icon on a gold plate.
    GameObject* badge = Find("/GUIContainer/MainBottomBar/Bar/Reward");
    ASSERT_TRUE(badge && badge->activeInHierarchy());
    EXPECT_EQ(SpriteOf(Child(badge, "Icon")), "top_bar_xp");
    const auto px = Draw("bottom_bar_reward");
    const Vector2 at = ScreenOf(badge);
    EXPECT_LT(at.x, 100) << "at the left end";
    // The three offsets lie on one circle around the badge's centre, about 23 pixels out: 16
    // across and 16 down is a distance of 22.6. Gold is taken as red above 150 and more than 90
    // above blue.
    for (Vector2 d : {Vector2{-23, 0}, Vector2{0, -23}, Vector2{16, 16}}) {
        const Color32 ring = At(px, static_cast<int>(at.x + d.x), static_cast<int>(at.y + d.y));
        const std::string seen = std::to_string(ring.r) + "," + std::to_string(ring.g) + "," + std::to_string(ring.b);
        EXPECT_GT(ring.r, 150) << d.x << "," << d.y << ": " << seen;
        EXPECT_GT(ring.r, ring.b + 90) << d.x << "," << d.y << ": " << seen;
    }
    Tap(badge);  // the badge is the bottom bar's button
    Step();
    EXPECT_TRUE(Shown("TeamBattleRewards"));
    EXPECT_TRUE(Gm().TeamRewards()->isDone);
    EXPECT_TRUE(Acks().empty());
    EXPECT_NE(WinText("TeamBattleRewards/Cont/Main").find("20% contributors"), std::string::npos);
}

}  // namespace
}  // namespace mz
