// The start window in the menu scene: the lives gate, tutorial routing, the slots'
// pre-selection and charging, the start itself, and its buttons acting once.

#include <gtest/gtest.h>

#include <algorithm>

#include "board/NormalBoardInit.h"
#include "data/Constants.h"
#include "data/GameDataTeamBattleRewards.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "data/MobilePrefs.h"
#include "tests/windows/WindowsSandbox.h"
#include "windows/StartGamePowerup.h"
#include "windows/StartGameWindow.h"

namespace mz::test {
namespace {

class StartGame : public WindowsSandbox {
protected:
    StartGameWindow* Window() { return Find("StartGame")->GetComponent<StartGameWindow>(); }
    StartGamePowerup* Slot(int id) {
        return Find("StartGame/Cont/Slot" + std::to_string(id))->GetComponent<StartGamePowerup>();
    }
    void Call() {
        Queue(WindowEvent("StartGame", "Call"));
        Step(2);
    }
    bool Checked(int id) { return Active("StartGame/Cont/Slot" + std::to_string(id) + "/Unlocked/Check"); }
    bool GameScene() { return world().Find("/NormalGame") != nullptr; }
};

struct Route {
    int tutorial;
    int gameType;
    int level;
    int powerup;
};

TEST_F(StartGame, AnActiveTutorialRoutesTheGameToItsLevel) {
    const Route routes[] = {
        {Constants::TUTORIAL_FIRST_GAME, Constants::GAME_TYPE_TUTORIAL, 10001, 0},
        {Constants::TUTORIAL_FISH_FRENZY, Constants::GAME_TYPE_TUTORIAL, 10003, 0},
        {Constants::TUTORIAL_POWERUP_BOMB, Constants::GAME_TYPE_DAILY, 10004, 1},
        {Constants::TUTORIAL_BOOSTERS, Constants::GAME_TYPE_DAILY, 10005, 0},
        {Constants::TUTORIAL_BOOSTERS2, Constants::GAME_TYPE_DAILY, 10011, 0},
        {Constants::TUTORIAL_BOOSTERS3, Constants::GAME_TYPE_DAILY, 10011, 0},
        {Constants::TUTORIAL_POWERUP_HOURGLASS, Constants::GAME_TYPE_DAILY, 10006, 2},
        {Constants::TUTORIAL_POWERUP_POTION, Constants::GAME_TYPE_DAILY, 10007, 3},
        {Constants::TUTORIAL_POWERUP_LIGHTNING, Constants::GAME_TYPE_DAILY, 10008, 4},
        {Constants::TUTORIAL_POWERUP_PUZZLE, Constants::GAME_TYPE_DAILY, 10009, 5},
        {Constants::TUTORIAL_CHALLENGES, Constants::GAME_TYPE_CHALLENGE, 10012, 0},
        {0, Constants::GAME_TYPE_DAILY, 20007, 0},  // none active: the caller's choice stays
    };
    for (const Route& r : routes) {
        SCOPED_TRACE(r.tutorial);
        gui.tutorials->active = {r.tutorial};
        NormalBoardInit::GAME_TYPE = Constants::GAME_TYPE_DAILY;
        NormalBoardInit::LEVEL = 20007;
        NormalBoardInit::UPDATE_SCORE_SERVER = false;
        // Every power-up remembered and in stock: only the tutorial's may come up checked.
        MobilePrefs::Instance().SetLastSelectedPowerups({1, 2, 3, 4, 5});
        for (int id = 1; id <= 5; ++id) Gm().UpdatePowerup(PowerupData(id, 1));
        Call();
        EXPECT_EQ(NormalBoardInit::GAME_TYPE, r.gameType);
        EXPECT_EQ(NormalBoardInit::LEVEL, r.level);
        EXPECT_TRUE(NormalBoardInit::UPDATE_SCORE_SERVER);
        EXPECT_EQ(Window()->tutorialPowerupId, r.powerup);
        for (int id = 1; id <= 5; ++id) {
            EXPECT_EQ(Checked(id), r.powerup == 0 || r.powerup == id) << "slot " << id;
            if (r.powerup == id) {
                EXPECT_FALSE(Active("StartGame/Cont/Slot" + std::to_string(id) + "/Unlocked/Buy/Plus"));
            }
        }
        ASSERT_TRUE(Press("StartGame/Cont/Close"));
        Step(2);
    }
}

TEST_F(StartGame, WithoutALifeTheLivesWindowOpensInstead) {
    Gm().SetLives(0);
    NormalBoardInit::LEVEL = 20003;
    Call();
    EXPECT_EQ(CountVerb("LivesWindow/Show"), 1);
    EXPECT_EQ(CountVerb("StartGame/Show"), 0);
    EXPECT_FALSE(GameScene());

    log.Clear();
    gui.tutorials->active = {Constants::TUTORIAL_OUT_OF_LIVES};
    NormalBoardInit::UPDATE_SCORE_SERVER = false;
    Call();
    EXPECT_EQ(CountVerb("LivesWindowTutorial/Show"), 1);
    EXPECT_EQ(CountVerb("LivesWindow/Show"), 0);
    EXPECT_FALSE(NormalBoardInit::UPDATE_SCORE_SERVER);
}

TEST_F(StartGame, BelowThePotionsLevelTheGameStartsAtOnceWithoutPowerups) {
    Gm().SetLevel(1);
    MobilePrefs::Instance().SetLastSelectedPowerups({3});
    Gm().UpdatePowerup(PowerupData(3, 2));
    Call();
    EXPECT_EQ(CountVerb("StartGame/Show"), 0);
    EXPECT_TRUE(GameScene());
    EXPECT_TRUE(GameUtils::GameActive());
    EXPECT_TRUE(NormalBoardInit::POWERUPS.empty());
    EXPECT_EQ(MobilePrefs::Instance().LastSelectedPowerups(), std::vector<int>{3});
    EXPECT_EQ(Gm().GetPowerup(3).amount, 2);
    ASSERT_EQ(Actions(Constants::ACTION_GAME_STARTED).size(), 1u);
}

TEST_F(StartGame, TwoRememberedPowerupsWithMoneyForOneBuyTheFirstInSlotOrder) {
    // Potion 60 coins, lightning 80: 100 coins pay for one of them.
    Gm().SetCoins(100);
    MobilePrefs::Instance().SetLastSelectedPowerups({4, 3});
    Call();
    EXPECT_TRUE(Checked(3));
    EXPECT_FALSE(Checked(4));
    ASSERT_TRUE(Press("StartGame/Cont/Play"));
    Step();
    EXPECT_EQ(Gm().Coins(), 40);
    ASSERT_EQ(Actions(Constants::ACTION_POWERUP_BOUGHT).size(), 1u);
    EXPECT_EQ(Actions(Constants::ACTION_POWERUP_BOUGHT)[0].intParam1, 3);
    ASSERT_EQ(Actions(Constants::ACTION_POWERUP_USED).size(), 1u);
    EXPECT_EQ(Gm().GetPowerup(3).amount, 0);
    // A purchase holds the start for 1.2 s under the overlay; play and back do nothing then.
    EXPECT_TRUE(Active("StartGame/Cont/Overlay"));
    EXPECT_FALSE(GameScene());
    EXPECT_FALSE(Press("StartGame/Cont/Play") && GameScene());
    BackKey();
    Queue(WindowEvent("StartGame", "Call"));
    StepSeconds(1.0f);
    EXPECT_FALSE(GameScene());
    StepSeconds(0.3f);
    EXPECT_TRUE(GameScene());
    EXPECT_FALSE(Active("StartGame/Cont/Overlay"));
    EXPECT_EQ(NormalBoardInit::POWERUPS, std::vector<int>{3});
    EXPECT_EQ(NormalBoardInit::NUM_POWERUPS, 1);
    EXPECT_EQ(MobilePrefs::Instance().LastSelectedPowerups(), std::vector<int>{3});
    EXPECT_EQ(Actions(Constants::ACTION_GAME_STARTED).size(), 1u);
    EXPECT_EQ(Actions(Constants::ACTION_POWERUP_BOUGHT).size(), 1u);
    EXPECT_EQ(Gm().Lives(), 2);
}

TEST_F(StartGame, AFreeSlotGoesToTheBoardUnchargedAndUncounted) {
    auto reward = std::make_shared<GameDataTeamBattleRewards>();
    reward->rewardId = Constants::TEAM_BATTLE_REWARD_UNLIMITED_POWERUPS;
    reward->rewardParam = 4;
    reward->validTo = kNow + 3600;
    Gm().SetTeamRewards(reward);
    MobilePrefs::Instance().SetLastSelectedPowerups({4});
    Gm().UpdatePowerup(PowerupData(4, 1));
    Call();
    EXPECT_TRUE(Slot(4)->IsFree());
    EXPECT_TRUE(Checked(4));
    EXPECT_TRUE(Active("StartGame/Cont/Slot4/Unlocked/Free"));
    EXPECT_FALSE(Active("StartGame/Cont/Slot4/Unlocked/Buy"));
    // Not clickable: the check stays as it was given.
    Press("StartGame/Cont/Slot4/Button");
    EXPECT_TRUE(Checked(4));
    ASSERT_TRUE(Press("StartGame/Cont/Play"));
    Step();
    EXPECT_EQ(NormalBoardInit::POWERUPS, std::vector<int>{4});
    EXPECT_EQ(NormalBoardInit::NUM_POWERUPS, 0);
    EXPECT_TRUE(Actions(Constants::ACTION_POWERUP_USED).empty());
    EXPECT_EQ(Gm().GetPowerup(4).amount, 1);
    EXPECT_TRUE(MobilePrefs::Instance().LastSelectedPowerups().empty());
}

TEST_F(StartGame, AStartAtFullLivesStartsTheRefillClock) {
    Gm().SetLives(5);
    Gm().SetLastLifeTime(kNow - 5000);
    Call();
    ASSERT_TRUE(Press("StartGame/Cont/Play"));
    Step();
    EXPECT_EQ(Gm().Lives(), 4);
    EXPECT_EQ(Gm().LastLifeTime(), kNow);
    EXPECT_EQ(Gm().Stats().gamesPlayed, 1);
}

TEST_F(StartGame, SlotsBuyFromTheWalletOrHandOverToTheStore) {
    Call();
    // Unchecked, none in stock, enough coins: a tap buys one and checks it.
    ASSERT_TRUE(Press("StartGame/Cont/Slot3/Button"));
    EXPECT_EQ(Gm().Coins(), 940);
    // Coins fly from the bar to the picture, three of them, and are gone after.
    auto flying = [&] {
        int n = 0;
        for (const auto& child : Find("/GUIContainer")->children()) n += child->name() == "CoinIcon";
        return n;
    };
    EXPECT_EQ(flying(), 1);
    StepSeconds(0.5f);
    EXPECT_EQ(flying(), 3);
    StepSeconds(1.5f);
    EXPECT_EQ(flying(), 0);
    EXPECT_EQ(TextOf("StartGame/Cont/Slot3/Unlocked/Amount/Text"), "1");
    EXPECT_TRUE(Checked(3));
    // The plus on a checked slot buys one more and leaves it checked.
    ASSERT_TRUE(Press("StartGame/Cont/Slot3/Unlocked/Buy/Plus"));
    EXPECT_EQ(Gm().GetPowerup(3).amount, 2);
    EXPECT_TRUE(Checked(3));
    // The hourglass costs 2 gems: with none the store opens and the slot stays as it was.
    Gm().SetGems(0);
    ASSERT_TRUE(Press("StartGame/Cont/Slot2/Button"));
    EXPECT_EQ(gui.store->opened, std::vector<int>{Constants::CURRENCY_GEMS});
    EXPECT_FALSE(Checked(2));
    // The store reports back with gems bought: the purchase goes on, once.
    Gm().SetGems(5);
    gui.store->CloseAll();
    EXPECT_EQ(Gm().Gems(), 3);
    EXPECT_TRUE(Checked(2));
    EXPECT_EQ(Actions(Constants::ACTION_POWERUP_BOUGHT).size(), 3u);
}

TEST_F(StartGame, PlayActsOncePerShowingWhateverPressesIt) {
    Gm().UpdatePowerup(PowerupData(3, 1));
    MobilePrefs::Instance().SetLastSelectedPowerups({3});
    Call();
    const int hubShows = CountVerb("Tournaments/Show");  // the menu opening on its hub
    // Twice in one frame, then the back key and a mouse click in the next frames.
    ASSERT_TRUE(Press("StartGame/Cont/Play"));
    Press("StartGame/Cont/Play");
    Press("StartGame/Cont/Close");
    BackKey();
    Click("StartGame/Cont/Play");
    // A game runs: another "Call" (a second tap on the hub's play) is ignored.
    Queue(WindowEvent("StartGame", "Call"));
    Step(3);
    EXPECT_EQ(Actions(Constants::ACTION_GAME_STARTED).size(), 1u);
    EXPECT_EQ(Actions(Constants::ACTION_POWERUP_USED).size(), 1u);
    EXPECT_EQ(Gm().Lives(), 2);
    EXPECT_EQ(CountVerb("StartGame/Show"), 1);
    EXPECT_EQ(CountVerb("Tournaments/Show"), hubShows) << "nothing went back to the hub";
}

TEST_F(StartGame, TheWindowShowsTheSlotsAPlayerCanUse) {
    Gm().SetLevel(4);  // potion, lightning and puzzle unlocked; the bomb and hourglass not
    Gm().UpdatePowerup(PowerupData(3, 2));
    MobilePrefs::Instance().SetLastSelectedPowerups({3});
    Call();
    StepSeconds(1.0f);
    const auto px = Draw("slots");
    EXPECT_EQ(TextOf("StartGame/Cont/Ribbon/Title"), "Select power-ups:");
    EXPECT_EQ(TextOf("StartGame/Cont/Play/Label"), "Play");
    EXPECT_EQ(TextOf("StartGame/Cont/Slot3/Name"), "Potion");
    EXPECT_EQ(TextOf("StartGame/Cont/Slot3/Unlocked/Buy/Cost"), "60");
    EXPECT_EQ(TextOf("StartGame/Cont/Slot1/Locked/Text"), "Unlock at level 5");
    EXPECT_TRUE(Active("StartGame/Cont/Slot1/Locked"));
    EXPECT_FALSE(Active("StartGame/Cont/Slot1/Unlocked"));
    EXPECT_TRUE(Active("StartGame/Cont/Slot3/Unlocked/Buy/Coins"));
    EXPECT_FALSE(Active("StartGame/Cont/Slot3/Unlocked/Buy/Gems"));
    // The check mark is drawn: green where it sits; the locked slot shows no check.
    const Color32 check = PixelAt(px, "StartGame/Cont/Slot3/Unlocked/Check");
    EXPECT_GT(check.g, check.r + 40) << int(check.r) << "," << int(check.g) << "," << int(check.b);
    EXPECT_TRUE(Checked(3));
    EXPECT_FALSE(Checked(1));
    // The stock sits on a place badge coloured as first place: yellow around the number.
    EXPECT_EQ(TextOf("StartGame/Cont/Slot3/Unlocked/Amount/Text"), "2");
    for (Vector2 at : {Vector2{-10, 0}, Vector2{10, 0}, Vector2{0, 12}}) {
        const Color32 badge = PixelAt(px, "StartGame/Cont/Slot3/Unlocked/Amount", at);
        EXPECT_GT(badge.r, 190) << at.x << ": " << int(badge.r) << "," << int(badge.g) << "," << int(badge.b);
        EXPECT_GT(badge.g, 190) << at.x << ": " << int(badge.r) << "," << int(badge.g) << "," << int(badge.b);
        EXPECT_LT(badge.b, 120) << at.x << ": " << int(badge.r) << "," << int(badge.g) << "," << int(badge.b);
    }
}

}  // namespace
}  // namespace mz::test

namespace mz::test {
namespace {

TEST_F(StartGame, WithoutALevelToPlayNoLifeIsSpentAndTheHubOpens) {
    for (int level : {1, 0, 99999}) {
        SCOPED_TRACE(level);
        log.Clear();
        NormalBoardInit::LEVEL = level;
        Call();
        EXPECT_EQ(CountVerb("StartGame/Show"), 0);
        EXPECT_EQ(CountVerb("Tournaments/Show"), 1);
        EXPECT_FALSE(GameScene());
        EXPECT_EQ(Gm().Lives(), 3);
        EXPECT_TRUE(Actions(Constants::ACTION_GAME_STARTED).empty());
    }
    // A tutorial's level is there: the same call plays it.
    gui.tutorials->active = {Constants::TUTORIAL_FIRST_GAME};
    Gm().SetLevel(1);
    Call();
    EXPECT_TRUE(GameScene());
    EXPECT_EQ(NormalBoardInit::LEVEL, Constants::TUTORIAL_FIRST_GAME_LEVEL_ID);
}

}  // namespace
}  // namespace mz::test
