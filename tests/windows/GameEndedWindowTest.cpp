// The results window: its timeline, the report to the server, the team share by goal,
// the offline starter ladder, and each result reported and credited once.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/NormalBoardInit.h"
#include "data/Constants.h"
#include "data/DailyTournamentData.h"
#include "data/GameManager.h"
#include "data/TeamBattleData.h"
#include "tests/windows/WindowsSandbox.h"
#include "windows/GameEndedWindow.h"

namespace mz::test {
namespace {

class GameEnded : public WindowsSandbox {
protected:
    void Open(const GameBoard::GameResult& r) {
        ShowWith("GameEnded", r);
        Step();
    }
    // Copies of the coin and XP icons in flight (they fly beside the window's content).
    int Flying() {
        int n = 0;
        for (const auto& child : Find("GameEnded")->children()) n += child->name() == "Icon";
        return n;
    }
    void GiveBattle(int goalId, int goalParam) {
        auto battle = std::make_shared<TeamBattleData>();
        battle->validTo = kNow + 3600;
        battle->date = "2026-12-31";
        battle->goalId = goalId;
        battle->goalParam = goalParam;
        Gm().SetTeamBattle(battle);
    }
};

TEST_F(GameEnded, TheTimelineCreditsCoinsAndXpAtThreeAndAHalfSeconds) {
    const int coins = Gm().Coins(), xp = Gm().Xp();
    Open(Result(5000, 40, 25));
    EXPECT_EQ(TextOf("GameEnded/Cont/Body/Window/Block/Score"), "5,000");
    EXPECT_FALSE(Active("GameEnded/Cont/Body/OK"));
    EXPECT_EQ(Actions(Constants::ACTION_GAME_COMPLETED).size(), 1u);  // at once
    StepSeconds(0.4f);
    EXPECT_TRUE(Actions(Constants::ACTION_UPDATE_STATS).empty());
    StepSeconds(0.2f);
    EXPECT_EQ(Actions(Constants::ACTION_UPDATE_STATS).size(), 1u);  // statistics at 0.5 s
    StepSeconds(2.8f);                                              // 3.4 s
    EXPECT_EQ(Gm().Coins(), coins);
    StepSeconds(0.2f);  // 3.6 s
    EXPECT_EQ(Gm().Coins(), coins + 40);
    EXPECT_EQ(Gm().Xp(), xp + 25);
    // The first coins and XP stars are on their way to the bar; the others follow.
    EXPECT_EQ(Flying(), 2);
    StepSeconds(0.2f);  // 3.8 s: the second pair has set off
    EXPECT_EQ(Flying(), 4);
    EXPECT_FALSE(Active("GameEnded/Cont/Body/OK"));
    StepSeconds(1.3f);  // 5.1 s
    EXPECT_TRUE(Active("GameEnded/Cont/Body/OK"));
    EXPECT_EQ(Flying(), 0);  // every icon arrived and is gone
    EXPECT_EQ(gui.ads->videoAds, 0);
    StepSeconds(0.5f);  // the follow-up at 5.5 s: no rate or social offer applies here
    EXPECT_EQ(TextOf("GameEnded/Cont/Body/Window/Block/Coins/Text"), "40");
    EXPECT_EQ(TextOf("GameEnded/Cont/Body/Window/Block/Score"), "5,250");
}

// The connect box under the results shows only to a player who can connect: a social
// network on this machine, not connected yet.
TEST_F(GameEnded, TheConnectBoxShowsOnlyWhereASocialNetworkCanBeConnected) {
    struct Case {
        bool available, connected, shown;
    };
    for (const Case c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
        sandbox.services.social->available = c.available;
        sandbox.services.social->enabled = c.connected;
        Open(Result(1000, 10, 5));
        EXPECT_EQ(Active("GameEnded/Cont/Social/Box"), c.shown)
            << "available " << c.available << ", connected " << c.connected;
        if (c.shown) {
            EXPECT_EQ(TextOf("GameEnded/Cont/Social/Box/Connect/Text"), "Connect");
        }
    }
}

TEST_F(GameEnded, AGameWithoutScoreCreditsNothingAndReportsNoTeamShare) {
    GiveBattle(Constants::TEAM_BATTLE_GOAL_SCORE, 0);
    const int coins = Gm().Coins();
    GameBoard::GameResult r = Result(0, 40, 25);
    Open(r);
    EXPECT_TRUE(Active("GameEnded/Cont/Body/OK"));
    EXPECT_EQ(TextOf("GameEnded/Cont/Body/Window/Block/Score"), "0");
    ASSERT_EQ(Actions(Constants::ACTION_GAME_COMPLETED).size(), 1u);
    EXPECT_EQ(Actions(Constants::ACTION_GAME_COMPLETED)[0].intParam3, 0);
    StepSeconds(6);
    EXPECT_EQ(Gm().Coins(), coins);
    EXPECT_EQ(Actions(Constants::ACTION_UPDATE_STATS).size(), 1u);
}

TEST_F(GameEnded, TheTeamShareFollowsTheBattlesGoal) {
    GameBoard::GameResult r = Result(1000);
    r.stats->powerups[3] = 2;
    r.stats->boosterBombs = 4;
    r.stats->boosterRockets = 5;
    r.stats->boosterVRockets = 6;
    r.stats->tiles[2] = 17;
    struct Case {
        int goal, param, expected;
    } const cases[] = {
        {Constants::TEAM_BATTLE_GOAL_POWERUP, 3, 2},
        {Constants::TEAM_BATTLE_GOAL_POWERUP, 4, 0},
        {Constants::TEAM_BATTLE_GOAL_BOOSTER, Constants::BOOSTER_BOMB, 4},
        {Constants::TEAM_BATTLE_GOAL_BOOSTER, Constants::BOOSTER_ROCKETS, 5},
        {Constants::TEAM_BATTLE_GOAL_BOOSTER, Constants::BOOSTER_VROCKETS, 6},
        {Constants::TEAM_BATTLE_GOAL_SCORE, 0, r.sumScore},
        {Constants::TEAM_BATTLE_GOAL_TILES, 2, 17},
        {99, 0, 0},
    };
    for (const Case& c : cases) {
        GiveBattle(c.goal, c.param);
        EXPECT_EQ(GameEndedWindow::TeamBattleAmount(r), c.expected) << c.goal << "/" << c.param;
    }
    Gm().SetTeamBattle(nullptr);
    EXPECT_EQ(GameEndedWindow::TeamBattleAmount(r), 0);
}

TEST_F(GameEnded, TheReportCarriesTheGame) {
    GiveBattle(Constants::TEAM_BATTLE_GOAL_SCORE, 0);
    GameBoard::GameResult r = Result(2000);
    r.gameType = Constants::GAME_TYPE_CHALLENGE;
    r.challengeId = "c-17";
    r.dailyTournamentId = "";
    NormalBoardInit::UPDATE_SCORE_SERVER = true;
    Open(r);
    GameBoard::GameResult r2 = Result(3000);
    r2.dailyTournamentId = "d-5";
    NormalBoardInit::UPDATE_SCORE_SERVER = false;
    Open(r2);
    const auto sent = Actions(Constants::ACTION_GAME_COMPLETED);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].intParam1, Constants::GAME_TYPE_CHALLENGE);
    EXPECT_EQ(sent[0].intParam2, r.sumScore);
    EXPECT_EQ(sent[0].intParam3, r.sumScore);  // the score goal's share
    EXPECT_EQ(sent[0].stringParam1, "");
    EXPECT_EQ(sent[0].stringParam2, "2026-12-31");
    EXPECT_EQ(sent[0].stringParam3, "c-17");
    EXPECT_EQ(sent[1].intParam1, Constants::GAME_TYPE_DAILY);
    EXPECT_EQ(sent[1].intParam2, 0);  // the score is kept from the server
    EXPECT_EQ(sent[1].stringParam1, "d-5");
    EXPECT_EQ(sent[1].stringParam3, "");
}

TEST_F(GameEnded, TheOfflineStarterLadderTakesThisGamesScore) {
    auto daily = std::make_shared<DailyTournamentData>();
    daily->isStarterOffline = true;
    for (auto [id, score] : {std::pair<std::int64_t, int>{7, 900}, {Gm().UserId(), 5000}, {8, 400}}) {
        DailyTournamentPlayer row;
        row.playerId = id;
        row.score = score;
        daily->players.push_back(row);
    }
    Gm().SetDailyTournament(daily);
    GameBoard::GameResult r = Result(600);  // lower than the earlier 5000: it replaces it
    Open(r);
    const auto& rows = Gm().DailyTournament()->players;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].playerId, 7);
    EXPECT_EQ(rows[1].playerId, Gm().UserId());
    EXPECT_EQ(rows[1].score, r.sumScore);
    EXPECT_EQ(rows[1].position, 2);
    EXPECT_EQ(rows[2].position, 3);
}

TEST_F(GameEnded, AResultShownTwiceIsReportedAndCreditedOnce) {
    const int coins = Gm().Coins();
    GameBoard::GameResult r = Result(5000, 40, 25);
    Open(r);
    StepSeconds(1);
    Open(r);
    StepSeconds(6);
    EXPECT_EQ(Gm().Coins(), coins + 40);
    EXPECT_EQ(Actions(Constants::ACTION_GAME_COMPLETED).size(), 1u);
    EXPECT_EQ(Actions(Constants::ACTION_UPDATE_STATS).size(), 1u);
    // Another game is a new result.
    Open(Result(5000, 10, 5));
    StepSeconds(6);
    EXPECT_EQ(Gm().Coins(), coins + 50);
}

TEST_F(GameEnded, OkActsOncePerShowing) {
    Open(Result(0));
    const int hubShows = CountVerb("Tournaments/Show");  // the menu opening on its hub
    ASSERT_TRUE(Press("GameEnded/Cont/Body/OK"));
    Press("GameEnded/Cont/Body/OK");
    BackKey();
    Step(2);
    Click("GameEnded/Cont/Body/OK");
    Step(2);
    EXPECT_EQ(CountVerb("GameEnded/Hide"), 1);
    EXPECT_EQ(CountVerb("Tournaments/Show"), hubShows + 1) << "OK goes back to the hub once";
}

TEST_F(GameEnded, ThePlayerSeesScoreCoinsAndXp) {
    GameBoard::GameResult r = Result(12480, 42, 35);
    Open(r);
    StepSeconds(5.4f);  // all counted, OK shown, before the follow-up offer at 5.5 s
    const auto px = Draw("counted");
    EXPECT_EQ(TextOf("GameEnded/Cont/Body/Window/Block/ScoreLabel"), "My Score:");
    EXPECT_EQ(TextOf("GameEnded/Cont/Body/Window/Block/Score"), "13,104");
    EXPECT_EQ(TextOf("GameEnded/Cont/Body/Window/Block/Coins/Text"), "42");
    EXPECT_EQ(TextOf("GameEnded/Cont/Body/Window/Block/Xp/Text"), "35");
    EXPECT_EQ(TextOf("GameEnded/Cont/Body/OK/Label"), "OK");
    EXPECT_FALSE(Active("GameEnded/Cont/Body/Window/Team"));  // no team battle
    // The green OK button is drawn over the panel.
    const Color32 ok = PixelAt(px, "GameEnded/Cont/Body/OK", {-120, 0});
    EXPECT_GT(ok.g, ok.r + 40) << int(ok.r) << "," << int(ok.g) << "," << int(ok.b);
    // The connect box under the panel is lit like the panel, not in the shadow behind it.
    ASSERT_TRUE(Active("GameEnded/Cont/Social/Box"));
    const Color32 box = PixelAt(px, "GameEnded/Cont/Social/Box/Connect", {120, 0});
    EXPECT_GT(box.r + box.g + box.b, 330) << int(box.r) << "," << int(box.g) << "," << int(box.b);
}

// The results fill their panel: from the title down to OK no stretch of the panel is left
// empty, with the team's share and without it.
TEST_F(GameEnded, TheResultsFillTheirPanel) {
    for (bool team : {false, true}) {
        SCOPED_TRACE(team ? "with the team's share" : "without a team battle");
        if (team) {
            GiveBattle(Constants::TEAM_BATTLE_GOAL_SCORE, 0);
            Gm().SetTutorialDone(Constants::TUTORIAL_TEAM_BATTLE);
        }
        Open(Result(12480, 42, 35));
        StepSeconds(5.4f);  // before the follow-up offer
        Draw(team ? "filled_team" : "filled");
        const std::string at = "GameEnded/Cont/Body/";
        ASSERT_EQ(Active(at + "Window/Team"), team);
        std::vector<std::string> items = {
            "Ribbon", "Window/Block/ScoreLabel", "Window/Block/Score", "Window/Block/Bonus", "Window/Block/Coins/Back",
            "OK"};
        if (team) items.insert(items.end() - 1, {"Window/Team/Label", "Window/Team/Text"});
        const ScreenBox panel = BoxOf(at + "Inner");
        std::vector<ScreenBox> boxes;
        for (const std::string& item : items) {
            boxes.push_back(BoxOf(at + item));
            EXPECT_FALSE(boxes.back().Empty()) << item << " is drawn";
        }
        std::sort(boxes.begin(), boxes.end(), [](const ScreenBox& a, const ScreenBox& b) { return a.y0 < b.y0; });
        float lowest = boxes.front().y1, widest = 0;
        for (const ScreenBox& b : boxes) {
            widest = std::max(widest, b.y0 - lowest);
            lowest = std::max(lowest, b.y1);
        }
        widest = std::max(widest, panel.y1 - lowest);
        EXPECT_LT(widest, 0.2f * (panel.y1 - panel.y0))
            << "an empty band of " << widest << " px in a panel of " << panel.y1 - panel.y0 << " px";
        Press(at + "OK");
        StepSeconds(1);
        Queue(WindowEvent("OfferFacebookConnectWindow", "Hide"));  // the first one's follow-up
        StepSeconds(1);
    }
}

}  // namespace
}  // namespace mz::test

namespace mz::test {
namespace {

// Every game that opens the results reports "GameFinished" with its fields and its sum
// score to the daily leaderboard, once.
TEST_F(GameEnded, TheResultsReportTheFinishedGameAndTheLeaderboardScore) {
    NormalBoardInit::NUM_POWERUPS = 2;
    GameBoard::GameResult r = Result(5000, 40, 25);
    r.gameType = Constants::GAME_TYPE_DAILY;
    r.levelId = 20003;
    const int games = Gm().Stats().gamesPlayed;
    Open(r);
    StepSeconds(6);
    using E = FakeAnalytics::Event;
    std::vector<E> finished;
    for (const E& e : sandbox.services.analytics->events)
        if (e.name == "GameFinished") finished.push_back(e);
    EXPECT_EQ(finished, (std::vector<E>{{"GameFinished",
                                         {{"type", "DailyTournament"},
                                          {"levelId", "20003"},
                                          {"gameNumber", std::to_string(games)},
                                          {"powerups", "2"},
                                          {"score", std::to_string(r.sumScore)}}}}));
    EXPECT_EQ(sandbox.services.games->scores, (std::vector<FakeGames::Score>{{"leaderboard_daily", r.sumScore}}));
    NormalBoardInit::NUM_POWERUPS = 0;
}

}  // namespace
}  // namespace mz::test
