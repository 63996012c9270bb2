// The whole loop headless, played with the mouse by the board's scripted player and the
// real windows, from a seeded profile: start window (a remembered power-up bought) ->
// game to the time-out -> out of time (+15 s in the first game, giving up in the second)
// -> level-up -> results -> hub, until the lives run out -> lives window -> buy -> the
// start goes on. The hub is reached by its window event only.

#include <gtest/gtest.h>

#include <functional>

#include "board/NormalBoardInit.h"
#include "data/Constants.h"
#include "data/GameData.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "data/MobilePrefs.h"
#include "gui/GUIUtils.h"
#include "gui/GUIWindow.h"
#include "gui/GuiHooks.h"
#include "tests/support/board/ScriptedPlayer.h"
#include "tests/windows/WindowsSandbox.h"
#include "windows/GameEndedWindow.h"
#include "windows/LevelUpWindow.h"
#include "windows/OutOfTurnsWindow.h"

namespace mz::test {
namespace {

class GameLoop : public WindowsSandbox {
protected:
    void SetUp() override {
        WindowsSandbox::SetUp();
        // The board hears the windows' board events itself here.
        GuiHooks::SetBoard(nullptr);
        Gm().SetLevel(3);
        Gm().SetXp(GameUtils::GetLevelXp(3) - 1);  // the first game's XP raises the level
        Gm().SetCoins(500);
        Gm().SetGems(20);
        Gm().SetLives(2);
        Gm().SetLastLifeTime(kNow - 100);
        MobilePrefs::Instance().SetLastSelectedPowerups({Constants::POWERUP_POTION});
        NormalBoardInit::GAME_TYPE = Constants::GAME_TYPE_DAILY;
        NormalBoardInit::LEVEL = 20001;
    }

    template <class T>
    T* Window(const std::string& name) {
        return Find(name)->GetComponent<T>();
    }
    // Plays (the scripted player taps while a game runs) until `done` or `seconds` pass.
    bool PlayUntil(const std::function<bool()>& done, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 64); ++frame) {
            if (done()) return true;
            if (GameUtils::GameActive() && sandbox.root() && sandbox.root()->gameBoard()) player.BeforeFrame();
            Step();
        }
        return done();
    }
    // As a player would: waits for the window to slide in, then clicks.
    void ClickWhenIn(const std::string& path) {
        StepSeconds(1.0f);
        Click(path);
    }

    ScriptedPlayer player{sandbox, 11};
};

TEST_F(GameLoop, FromStartToResultsUntilTheLivesRunOutThenBuyAndPlayOn) {
    int coins = Gm().Coins(), gems = Gm().Gems(), lives = Gm().Lives(), level = Gm().Level();
    for (int game = 0; game < 2; ++game) {
        SCOPED_TRACE(testing::Message() << "game " << game);
        sandbox.services.connection->queued.clear();
        log.Clear();
        // As the hub's play does, the hub leaves before the start window opens (else the
        // player's taps on the board would reach the hub's tabs under the backdrop).
        GUIUtils::HideTournaments(true);
        Queue(WindowEvent("StartGame", "Call"));
        Step(2);
        ASSERT_EQ(CountVerb("StartGame/Show"), 1);
        // The remembered potion comes up checked though none is in stock: play buys it.
        EXPECT_TRUE(Active("StartGame/Cont/Slot3/Unlocked/Check"));
        ClickWhenIn("StartGame/Cont/Play");
        coins -= 60;
        EXPECT_EQ(Gm().Coins(), coins);
        ASSERT_EQ(Actions(Constants::ACTION_POWERUP_BOUGHT).size(), 1u);
        ASSERT_EQ(Actions(Constants::ACTION_POWERUP_USED).size(), 1u);
        StepSeconds(1.3f);
        ASSERT_TRUE(GameUtils::GameActive());
        ASSERT_NE(sandbox.root(), nullptr);
        EXPECT_EQ(NormalBoardInit::POWERUPS, std::vector<int>{Constants::POWERUP_POTION});
        --lives;
        EXPECT_EQ(Gm().Lives(), lives);
        if (game == 0) {
            EXPECT_EQ(Gm().LastLifeTime(), kNow - 100);  // not at full lives: the clock runs on
        }
        ASSERT_EQ(Actions(Constants::ACTION_GAME_STARTED).size(), 1u);
        EXPECT_EQ(Actions(Constants::ACTION_GAME_STARTED)[0].intParam1, Constants::GAME_TYPE_DAILY);

        auto* offer = Window<OutOfTurnsWindow>("OutOfTurns");
        ASSERT_TRUE(PlayUntil([&] { return offer->isShown; }, 90)) << "no time-out";
        EXPECT_EQ(TextOf("OutOfTurns/Cont/Main/Time"), "8");
        if (game == 0) {
            ClickWhenIn("OutOfTurns/Cont/Main/Buy");
            gems -= 7;
            EXPECT_EQ(Gm().Gems(), gems);
            EXPECT_EQ(Actions(Constants::ACTION_OUT_OF_TIME).size(), 1u);
            // 15 s more: the game goes on, then ends by itself after its final splash.
            EXPECT_FALSE(PlayUntil([] { return !GameUtils::GameActive(); }, 5));
            EXPECT_FALSE(offer->isShown);
        } else {
            ClickWhenIn("OutOfTurns/Cont/Screen/GiveUp/Button");
            EXPECT_TRUE(Actions(Constants::ACTION_OUT_OF_TIME).empty());
        }
        auto* levelUp = Window<LevelUpWindow>("LevelUp");
        auto* results = Window<GameEndedWindow>("GameEnded");
        ASSERT_TRUE(PlayUntil([&] { return levelUp->IsShown() || results->IsShown(); }, 60)) << "no end window";
        // The first game's XP completes level 3: the level-up comes first (the board is
        // still there behind it); later games level up when their XP reaches the next.
        if (game == 0) {
            ASSERT_TRUE(levelUp->IsShown());
        }
        if (levelUp->IsShown()) {
            ++level;
            EXPECT_EQ(Gm().Level(), level);
            EXPECT_EQ(Gm().Xp(), 0);
            EXPECT_EQ(TextOf("LevelUp/Cont/Badge/Level"), std::to_string(level));
            auto reward = GameUtils::GetLevelReward(level);
            if (reward && reward->currency == Constants::CURRENCY_COINS) coins += reward->amount;
            if (reward && reward->currency != Constants::CURRENCY_COINS) gems += reward->amount;
            EXPECT_EQ(Gm().Coins(), coins);
            ClickWhenIn("LevelUp/Cont/OK");
            Step(2);
        }
        ASSERT_TRUE(results->IsShown());
        EXPECT_FALSE(GameUtils::GameActive());
        EXPECT_EQ(world().Find("/NormalGame"), nullptr);  // the results removed the board
        const GameBoard::GameResult shown = results->res;
        EXPECT_GT(shown.score, 0);
        const int xpBefore = Gm().Xp();
        StepSeconds(6);
        coins += shown.coins;
        if (Gm().Level() == level) {
            EXPECT_EQ(Gm().Xp(), xpBefore + shown.xp);
        }
        EXPECT_EQ(Gm().Coins(), coins);
        EXPECT_EQ(Gm().Gems(), gems);
        ASSERT_EQ(Actions(Constants::ACTION_GAME_COMPLETED).size(), 1u);
        EXPECT_EQ(Actions(Constants::ACTION_GAME_COMPLETED)[0].intParam2, shown.sumScore);
        EXPECT_EQ(TextOf("GameEnded/Cont/Body/Window/Block/Coins/Text"), std::to_string(shown.coins));
        // The rate prompt may follow a game: the player closes it first.
        if (Window<GUIWindow>("ModalRateDialog")->IsShown()) {
            ClickWhenIn("ModalRateDialog/Cont/Cancel");
            Step(2);
            EXPECT_FALSE(Window<GUIWindow>("ModalRateDialog")->IsShown());
        }
        ClickWhenIn("GameEnded/Cont/Body/OK");
        Step(2);
        EXPECT_EQ(CountVerb("Tournaments/Show"), 1);  // back in the hub
        EXPECT_EQ(Gm().Lives(), lives);
    }

    // No life left: the start opens the lives window, whose purchase leads on into the start.
    ASSERT_EQ(Gm().Lives(), 0);
    log.Clear();
    sandbox.services.connection->queued.clear();
    Queue(WindowEvent("StartGame", "Call"));
    Step(2);
    EXPECT_EQ(CountVerb("LivesWindow/Show"), 1);
    EXPECT_EQ(CountVerb("StartGame/Show"), 0);
    EXPECT_EQ(TextOf("LivesWindow/Cont/Recharge"), "06:20");  // 480 s from the last life, 100 s ago
    ClickWhenIn("LivesWindow/Cont/Buy");
    gems -= 9;
    EXPECT_EQ(Gm().Gems(), gems);
    EXPECT_EQ(Gm().Lives(), 5);
    EXPECT_EQ(Actions(Constants::ACTION_LIVES_BOUGHT).size(), 1u);
    StepSeconds(1.5f);
    EXPECT_EQ(CountVerb("StartGame/Show"), 1);
    EXPECT_EQ(Gm().LastLifeTime(), kNow - 100);
}

// A new player (no tutorial done, offline) meets the starter window; its play button
// must lead into a game even though the tutorials that would guide it are not there.
TEST_F(GameLoop, ANewPlayersPlayOnTheStarterWindowStartsAGame) {
    GameData profile = GameData::Default();
    profile.isValid = true;
    Gm().Init(std::move(profile), AllTournamentsData());
    const int lives = Gm().Lives();
    Queue(WindowEvent("TournamentsStarter", "Show"));
    Step(2);
    ClickWhenIn("TournamentsStarter/Cont/Play");
    Step(2);
    if (CountVerb("StartGame/Show") > 0) ClickWhenIn("StartGame/Cont/Play");
    StepSeconds(2);
    EXPECT_TRUE(GameUtils::GameActive());
    ASSERT_NE(sandbox.root(), nullptr) << "no game scene";
    EXPECT_EQ(Gm().Lives(), lives - 1);
}

}  // namespace
}  // namespace mz::test
