// The level-up window (one level and its reward per game, the surplus on to the results)
// and the lives window (its countdown, the refill for 9 gems, the store's hand-over).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <regex>
#include <string>

#include "data/AllTournamentsData.h"
#include "data/Constants.h"
#include "data/GameData.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "engine/toolkit/ParticleSystem.h"
#include "gui/GUIUtils.h"
#include "tests/windows/WindowsSandbox.h"
#include "windows/LivesWindow.h"
#include "windows/RewardContScript.h"

namespace mz::test {
namespace {

// Drives the level-up and lives windows with show events, button presses and stepped frames, then
// reads the outcome from the profile, the window texts, drawn pixels and the event log. A level-up
// result goes in with its XP; the window raises one level and pays for it, and OK passes the
// result on to GameEnded with the XP still left. The lives window sells a refill, and with too few
// gems it sends the player through the store first. The reward tests skip the windows and call
// RewardContScript::AddReward on a freshly initialised GameManager. Queued events need frames to
// arrive, so a Step stands between an action and its checks.
class LevelUp : public WindowsSandbox {
protected:
    // The result the level-up window handed on to the results.
    const GameBoard::GameResult* HandedOn() {
        // Walks the log backwards so that the newest showing wins. The pointer form of any_cast
        // gives null instead of throwing when the payload has another type. The result points into
        // the logged event, so it must not be kept across log.Clear().
        for (auto it = log.Of().rbegin(); it != log.Of().rend(); ++it)
            if (it->name == "GameEnded" && it->action == "Show") return std::any_cast<GameBoard::GameResult>(&it->obj);
        return nullptr;
    }
    // XP still missing to the next level, from the current level and XP. Read it before the
    // showing, as the level-up changes both.
    int Need() { return GameUtils::GetLevelXp(Gm().Level()) - Gm().Xp(); }
    // The level's reward in coins (0 when it pays gems or nothing).
    static int CoinsOf(int level) {
        // A level may have no reward row, so the row is tested before its currency is read.
        auto row = GameUtils::GetLevelReward(level);
        return row && row->currency == Constants::CURRENCY_COINS ? row->amount : 0;
    }
};

TEST_F(LevelUp, XpExactlyAtTheThresholdRaisesTheLevelAndLeavesNothingOver) {
    Gm().SetXp(10);
    // Both values are taken now: after the showing Need() would speak of level 9 and the coins
    // would include the reward.
    const int need = Need(), coins = Gm().Coins();
    GameBoard::GameResult r = Result(3000, 20, need);
    GUIUtils::ShowGameEndWindow(r);
    Step(2);
    EXPECT_EQ(CountVerb("LevelUp/Show"), 1);
    EXPECT_EQ(Gm().Level(), 9);
    EXPECT_EQ(Gm().Xp(), 0);
    // The level's own reward is paid as the window shows, before OK. The 20 coins of the result
    // itself are not in yet; they are checked further down, after the results window has run.
    EXPECT_EQ(Gm().Coins(), coins + CoinsOf(9));
    EXPECT_EQ(TextOf("LevelUp/Cont/Badge/Level"), "9");
    ASSERT_TRUE(Press("LevelUp/Cont/OK"));
    // A second tap and the back key follow in the same frame. Their outcome is not asserted here;
    // what counts is that GameEnded is shown once.
    Press("LevelUp/Cont/OK");
    BackKey();
    Step(2);
    EXPECT_EQ(CountVerb("GameEnded/Show"), 1);
    ASSERT_NE(HandedOn(), nullptr);
    // The two fields part ways here: xp is what remains to be credited, showXp the full amount the
    // game earned. With exactly the needed XP that is 0 against need.
    EXPECT_EQ(HandedOn()->xp, 0);
    EXPECT_EQ(HandedOn()->showXp, need);
    // Gives the results window time to credit the game. Level and XP must stay put, since the XP
    // was already used up by the level-up.
    StepSeconds(6);
    EXPECT_EQ(Gm().Level(), 9);
    EXPECT_EQ(Gm().Xp(), 0);
    EXPECT_EQ(Gm().Coins(), coins + CoinsOf(9) + 20);
}

TEST_F(LevelUp, XpForTwoLevelsRaisesOneHereAndTheSecondSilently) {
    const int need8 = Need();
    const int need9 = GameUtils::GetLevelXp(9);
    const int coins = Gm().Coins();
    // The window takes need8 and hands on need9 + 3. The results then credit that, which reaches
    // level 10 with 3 XP over and without a second LevelUp showing.
    GameBoard::GameResult r = Result(3000, 0, need8 + need9 + 3);
    GUIUtils::ShowGameEndWindow(r);
    Step(2);
    EXPECT_EQ(Gm().Level(), 9);
    ASSERT_TRUE(Press("LevelUp/Cont/OK"));
    Step(2);
    StepSeconds(6);
    EXPECT_EQ(Gm().Level(), 10);
    EXPECT_EQ(Gm().Xp(), 3);
    EXPECT_EQ(Gm().Coins(), coins + CoinsOf(9));  // no reward for level 10
    EXPECT_EQ(CountVerb("LevelUp/Show"), 1);
}

TEST_F(LevelUp, AShowingWithoutTheXpOrASecondShowingRaisesAndPaysNothing) {
    const int coins = Gm().Coins();
    GameBoard::GameResult small = Result(3000, 0, 1);
    ShowWith("LevelUp", small);  // not enough XP: no level, no reward
    Step(2);
    EXPECT_EQ(Gm().Level(), 8);
    EXPECT_EQ(Gm().Coins(), coins);
    // Need() is asked again after the small showing, so the surplus is 5 whatever that showing did
    // to the XP.
    GameBoard::GameResult r = Result(3000, 0, Need() + 5);
    ShowWith("LevelUp", r);
    Step(2);
    // The same result comes again while the first showing still waits for OK. The level stays 9,
    // the coins are paid once and the surplus handed on is still 5.
    ShowWith("LevelUp", r);
    Step(2);
    EXPECT_EQ(Gm().Level(), 9);
    EXPECT_EQ(Gm().Coins(), coins + CoinsOf(9));
    ASSERT_TRUE(Press("LevelUp/Cont/OK"));
    Step(2);
    ASSERT_NE(HandedOn(), nullptr);
    EXPECT_EQ(HandedOn()->xp, 5);
}

TEST_F(LevelUp, MilestoneLevelsReportTheirAchievement) {
    struct Case {
        // The level before the raise; the identifier belongs to the level after it, so 4 goes with
        // "level_5", while 10 leads to 11 and reports nothing.
        int from;
        const char* ident;  // null: none
    } const cases[] = {{1, "level_2"}, {2, nullptr},     {4, "level_5"},   {9, "level_10"},
                       {10, nullptr},  {49, "level_50"}, {99, "level_100"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        // Emptied per case, so that the size and the first entry checked below belong to this
        // level alone.
        sandbox.services.games->reported.clear();
        Gm().SetLevel(c.from);
        Gm().SetXp(0);
        ShowWith("LevelUp", Result(100, 0, Need()));
        Step(2);
        ASSERT_EQ(Gm().Level(), c.from + 1);
        if (c.ident) {
            ASSERT_EQ(sandbox.services.games->reported.size(), 1u);
            EXPECT_EQ(sandbox.services.games->reported[0].ident, c.ident);
            EXPECT_EQ(sandbox.services.games->reported[0].current, 1);
            EXPECT_EQ(sandbox.services.games->reported[0].max, 1);
        } else {
            EXPECT_TRUE(sandbox.services.games->reported.empty());
        }
        // Closes this showing before the next case; a window left open would treat the next one as
        // a repeated showing, which raises nothing.
        Press("LevelUp/Cont/OK");
        Step(2);
    }
}

TEST_F(LevelUp, TheUnlockedPowerupIsShownWithItsNameAndABurstOfStars) {
    Gm().SetLevel(2);  // to 3: the lightning
    // Fetched before the showing, so the zero count is a baseline and the later count can be put
    // down to the level-up.
    auto* stars = Find("LevelUp/Cont/LevelUp")->GetComponent<ParticleSystem>();
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->particleCount(), 0);
    ShowWith("LevelUp", Result(100, 0, Need()));
    Step(2);
    EXPECT_GT(stars->particleCount(), 0);
    EXPECT_TRUE(Active("LevelUp/Cont/Unlocked"));
    EXPECT_FALSE(Active("LevelUp/Cont/NoPowerup"));
    EXPECT_EQ(TextOf("LevelUp/Cont/Unlocked/Text"), "Lightning Power-up Unlocked!");
    EXPECT_TRUE(Active("LevelUp/Cont/Unlocked/Panels/Next1"));
    EXPECT_FALSE(Active("LevelUp/Cont/Unlocked/Panels/Next0"));
    EXPECT_EQ(TextOf("LevelUp/Cont/OK/Label"), "Yay!");
    EXPECT_EQ(TextOf("LevelUp/Cont/Badge/Level"), "3");
    // The panel of what comes next: each with the level that unlocks it.
    EXPECT_EQ(TextOf("LevelUp/Cont/Unlocked/Panels/Next1/P5/Level"), "4");
    EXPECT_EQ(TextOf("LevelUp/Cont/Unlocked/Panels/Next1/P1/Level"), "5");
    EXPECT_EQ(TextOf("LevelUp/Cont/Unlocked/Panels/Next1/P2/Level"), "6");
    StepSeconds(1.0f);
    const auto px = Draw("lightning");
    // The gold medal behind the level, the green button below.
    const Color32 medal = PixelAt(px, "LevelUp/Cont/Badge", {-48, 0});
    EXPECT_GT(medal.r, medal.b + 60) << int(medal.r) << "," << int(medal.g) << "," << int(medal.b);
    const Color32 ok = PixelAt(px, "LevelUp/Cont/OK", {-120, 0});
    EXPECT_GT(ok.g, ok.r + 40) << int(ok.r) << "," << int(ok.g) << "," << int(ok.b);
}

// The bonus line never reads "0% Score Bonus": from the first level-up on, each new level
// names the bonus it gives.
TEST_F(LevelUp, EachNewLevelNamesAScoreBonusAboveNothing) {
    for (int from : {1, 2, 4, 9}) {
        Gm().SetLevel(from);
        Gm().SetXp(0);
        ShowWith("LevelUp", Result(100, 0, Need()));
        Step(2);
        ASSERT_EQ(Gm().Level(), from + 1);
        const std::string line = TextOf("LevelUp/Cont/Bonus");
        // regex_match must cover the whole line, and the first digit may not be 0: "5% Score
        // Bonus" and "10% Score Bonus" pass, "0% Score Bonus" fails.
        EXPECT_TRUE(std::regex_match(line, std::regex("[1-9][0-9]*% Score Bonus")))
            << "level " << from + 1 << ": " << line;
        ASSERT_TRUE(Press("LevelUp/Cont/OK"));
        Step(2);
    }
}

// The reward's icon and amount stand side by side, and a level without a power-up leaves
// no half-empty window: its line stands where the power-up's block would.
TEST_F(LevelUp, TheRewardAndTheLinesFillTheWindow) {
    Gm().SetLevel(8);  // to 9: coins, no power-up
    ShowWith("LevelUp", Result(100, 0, Need()));
    StepSeconds(1.0f);
    Draw("no_powerup");
    ASSERT_TRUE(Active("LevelUp/Cont/NoPowerup"));
    const ScreenBox icon = BoxOf("LevelUp/Cont/Reward/Icon"), amount = BoxOf("LevelUp/Cont/Reward/Text");
    // The icon must end where the amount begins, with 2 px of overlap allowed.
    EXPECT_LE(icon.x1, amount.x0 + 2) << "icon " << icon.x0 << ".." << icon.x1 << ", amount " << amount.x0 << ".."
                                      << amount.x1;
    const ScreenBox reward = BoxOf("LevelUp/Cont/Reward/Text"), line = BoxOf("LevelUp/Cont/NoPowerup/Text"),
                    ok = BoxOf("LevelUp/Cont/OK");
    // Screen y grows downwards, so each gap is the lower box's top minus the upper box's bottom;
    // an overlap gives a negative gap.
    const float above = line.y0 - reward.y1, below = ok.y0 - line.y1;
    // The gaps may differ by less than 35% of their sum: 60 and 40 px pass (20 < 35), 70 and 30 px
    // fail (40 > 35). If the line overlaps one neighbour, the check fails too.
    EXPECT_LT(std::abs(above - below), 0.35f * (above + below))
        << above << " px above the line, " << below << " px below it";
}

class Lives : public WindowsSandbox {
protected:
    // The referrer travels in the event's category. The tests of the way in from the start window
    // queue StartGame/Call instead of using this.
    void Open(const std::string& referrer = "bar") {
        WindowEvent show("LivesWindow", "Show");
        show.category = referrer;
        Queue(std::move(show));
        Step();
    }
};

TEST_F(Lives, TheCountdownReadsTheTimeToTheNextLife) {
    struct Case {
        int since;  // s since the last life was used
        const char* shown;
    } const cases[] = {{1, "07:59"}, {60, "07:00"}, {479, "00:01"}, {480, "00:00"}, {600, "00:00"}, {0, "08:00"}};
    // A life takes 480 s: 1 s after the last one 479 s remain, which reads 07:59. At 600 s the
    // remainder would be negative and is held at 00:00.
    for (const Case& c : cases) EXPECT_EQ(LivesWindow::Countdown(kNow - c.since, kNow), c.shown) << c.since;
    Gm().SetLives(2);
    Gm().SetLastLifeTime(kNow - 1);
    Open();
    EXPECT_EQ(TextOf("LivesWindow/Cont/Recharge"), "07:59");
    EXPECT_EQ(TextOf("LivesWindow/Cont/Main"), "Buy lives to continue playing the game!");
    Draw("buy");
    const ScreenBox line = BoxOf("LivesWindow/Cont/Main"), inner = BoxOf("LivesWindow/Cont/Inner");
    EXPECT_TRUE(line.Inside(inner, 16)) << "the line keeps off the panel's edges: " << line.x0 << ".." << line.x1
                                        << " in " << inner.x0 << ".." << inner.x1;
    EXPECT_TRUE(Active("LivesWindow/Cont/Buy"));
    EXPECT_FALSE(Active("LivesWindow/Cont/Back"));
    // The bar refills the last life while the window is open: the next frame says so.
    Gm().SetLives(5);
    Step();
    EXPECT_EQ(TextOf("LivesWindow/Cont/Main"), "Your lives are full!");
    EXPECT_FALSE(Active("LivesWindow/Cont/Buy"));
    EXPECT_TRUE(Active("LivesWindow/Cont/Back"));
    EXPECT_FALSE(Active("LivesWindow/Cont/Recharge"));
}

TEST_F(Lives, ThePlayerSeesTheHeartsTheClockAndThePrice) {
    Gm().SetLives(0);
    // 480 - 61 leaves 419 s, hence 06:59. The text is expected unchanged after a second of stepped
    // frames, so those do not advance the clock it reads.
    Gm().SetLastLifeTime(kNow - 61);
    Open();
    StepSeconds(1.0f);
    const auto px = Draw("empty");
    EXPECT_EQ(TextOf("LivesWindow/Cont/Recharge"), "06:59");
    EXPECT_EQ(TextOf("LivesWindow/Cont/RechargeLabel"), "Next life in:");
    EXPECT_EQ(TextOf("LivesWindow/Cont/Buy/Text"), "Buy");
    EXPECT_EQ(TextOf("LivesWindow/Cont/Buy/Cost/Text"), "9");
    EXPECT_EQ(TextOf("LivesWindow/Cont/Full"), "5x");
    const Color32 heart = PixelAt(px, "LivesWindow/Cont/Heart2");
    EXPECT_GT(heart.r, heart.b + 60) << int(heart.r) << "," << int(heart.g) << "," << int(heart.b);
    const Color32 buy = PixelAt(px, "LivesWindow/Cont/Buy", {-180, 0});
    EXPECT_GT(buy.b, buy.r + 60) << int(buy.r) << "," << int(buy.g) << "," << int(buy.b);
}

TEST_F(Lives, TheRefillIsBoughtOncePerShowingAndNeverAtFullLives) {
    Gm().SetLives(5);
    Open();
    Gm().SetLives(5);
    // Sends the message directly because the Buy button is hidden at full lives. The handler
    // itself has to refuse, and the 20 gems stay.
    Find("LivesWindow")->SendMessage("BuyLives");
    EXPECT_EQ(Gm().Gems(), 20);
    Gm().SetLives(1);
    // The window needs a frame to notice the missing lives and bring the Buy button back; without
    // it the press below would find no active button.
    Step();
    ASSERT_TRUE(Press("LivesWindow/Cont/Buy"));
    Press("LivesWindow/Cont/Buy");
    BackKey();
    Step(3);
    EXPECT_EQ(Gm().Lives(), 5);
    // One refill costs 9 gems however many lives are missing: 20 - 9 = 11. A second charge would
    // leave 2.
    EXPECT_EQ(Gm().Gems(), 11);
    EXPECT_EQ(Actions(Constants::ACTION_LIVES_BOUGHT).size(), 1u);
}

TEST_F(Lives, TooFewGemsGoToTheStoreAndAlwaysEndInTheHub) {
    for (bool gemsBought : {false, true}) {
        SCOPED_TRACE(gemsBought);
        // Makes the CountVerb checks count this pass alone. The store's list of openings is not
        // cleared, which is why its last entry is read.
        log.Clear();
        Gm().SetLives(0);
        Gm().SetGems(4);
        Queue(WindowEvent("StartGame", "Call"));
        Step(3);
        ASSERT_TRUE(Press("LivesWindow/Cont/Buy"));
        Step(2);
        EXPECT_EQ(gui.store->opened.back(), Constants::CURRENCY_GEMS);
        if (gemsBought) Gm().SetGems(12);
        // Closing the store hands control back. With 12 gems the refill goes through without
        // another press and leaves 3; with 4 nothing is bought, and both ways lead to Tournaments.
        gui.store->CloseAll();
        Step(3);
        EXPECT_EQ(Gm().Lives(), gemsBought ? 5 : 0);
        EXPECT_EQ(Gm().Gems(), gemsBought ? 3 : 4);
        EXPECT_EQ(CountVerb("Tournaments/Show"), 1);
        // The start window's callback was dropped: no game starts from here.
        EXPECT_EQ(CountVerb("StartGame/Call"), 1);
    }
}

TEST_F(Lives, ABuyFromTheStartWindowLeadsBackIntoTheStart) {
    Gm().SetLives(0);
    Queue(WindowEvent("StartGame", "Call"));
    Step(3);
    ASSERT_TRUE(Press("LivesWindow/Cont/Buy"));
    StepSeconds(1);
    // One call is the test's own, the other is sent after the purchase. The start window itself
    // appears once, as the first call ended in the lives window.
    EXPECT_EQ(CountVerb("StartGame/Call"), 2);
    EXPECT_EQ(CountVerb("StartGame/Show"), 1);
    EXPECT_EQ(Gm().Lives(), 5);
}

TEST(Rewards, EachKindGrantsItsOwnAndTimeNothing) {
    BoardSandbox sandbox;
    GameData profile = GameData::Default();
    profile.isValid = true;
    profile.coins = 10;
    profile.gems = 2;
    profile.lives = 4;
    profile.maxLives = 5;
    GameManager& gm = GameManager::Instance();
    gm.Init(std::move(profile), AllTournamentsData());
    // Puts power-up 3 into the table with none owned, so the reward below must bring it to exactly
    // 1.
    gm.UpdatePowerup(PowerupData(3, 0));
    RewardContScript::AddReward(Constants::REWARD_COINS, 15);
    RewardContScript::AddReward(Constants::REWARD_GEMS, 3);
    RewardContScript::AddReward(Constants::REWARD_LIVES, 3);  // one fits below the maximum
    // For power-ups the second argument names which one to grant, not how many: this adds a single
    // power-up 3.
    RewardContScript::AddReward(Constants::REWARD_POWERUPS, 3);
    RewardContScript::AddReward(Constants::REWARD_POWERUPS, 42);  // not in the table
    RewardContScript::AddReward(Constants::REWARD_TIME, 30);
    EXPECT_EQ(gm.Coins(), 25);
    EXPECT_EQ(gm.Gems(), 5);
    EXPECT_EQ(gm.Lives(), 5);
    EXPECT_EQ(gm.GetPowerup(3).amount, 1);
    EXPECT_EQ(gm.GetPowerup(42).amount, 0);
}

// Rewards on counts near the top of their range fill them instead of wrapping, and a
// reward of many lives is one change of the profile, not one per life.
TEST(Rewards, LargeRewardsSaturateAndManyLivesAreOneChange) {
    constexpr int kTop = std::numeric_limits<int>::max();
    struct Case {
        const char* name;
        int type;
        int amount;
        int coins, gems, lives;  // before
        int expected;            // the rewarded count after
        int commits;             // profile writes
    };
    // Each row starts close to a limit. In the first, kTop - 5 + 1000 would pass the top of int
    // and must stop at kTop; lives stop at maxLives, 5, and a reward that changes nothing writes
    // nothing.
    const Case cases[] = {
        {"coins near the top", Constants::REWARD_COINS, 1000, kTop - 5, 0, 1, kTop, 1},
        {"gems near the top", Constants::REWARD_GEMS, kTop, 0, kTop - 1, 1, kTop, 1},
        {"twenty thousand lives", Constants::REWARD_LIVES, 20000, 0, 0, 1, 5, 1},
        {"lives past the top of int", Constants::REWARD_LIVES, kTop, 0, 0, 4, 5, 1},
        {"lives already full", Constants::REWARD_LIVES, 20000, 0, 0, 5, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardSandbox sandbox;
        GameData profile = GameData::Default();
        profile.isValid = true;
        profile.coins = c.coins;
        profile.gems = c.gems;
        profile.lives = c.lives;
        profile.maxLives = 5;
        GameManager& gm = GameManager::Instance();
        gm.Init(std::move(profile), AllTournamentsData());
        // Counted after Init, so that writes made while setting up do not enter the difference.
        const int commits = gm.ProfileCommits();
        RewardContScript::AddReward(c.type, c.amount);
        const int after = c.type == Constants::REWARD_COINS  ? gm.Coins()
                          : c.type == Constants::REWARD_GEMS ? gm.Gems()
                                                             : gm.Lives();
        EXPECT_EQ(after, c.expected);
        EXPECT_EQ(gm.ProfileCommits(), commits + c.commits);
    }
}

}  // namespace
}  // namespace mz::test
