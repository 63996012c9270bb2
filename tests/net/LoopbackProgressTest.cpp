// A player's progress against the test game server: what the game's actions did on the
// device (a life for the start, power-ups bought and used, extra seconds, the coins and
// XP of the score, a level with its reward) is what the server's record holds, so that
// after a restart the full synchronisation, whose record replaces the local one, hands
// back the same coins, gems, XP, level, lives and power-ups.

#include <gtest/gtest.h>

#include <functional>

#include "data/Constants.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "data/ServiceHooks.h"
#include "net/ConnectionService.h"
#include "tests/net/LoopbackFixture.h"
#include "tests/support/FakeServices.h"

namespace mz {
namespace {

using LoopbackProgress = test::LoopbackFixture;

struct Progress {
    int coins, gems, xp, level, lives, potions;
    bool operator==(const Progress&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Progress& p) {
    return os << "coins " << p.coins << ", gems " << p.gems << ", xp " << p.xp << ", level " << p.level << ", lives "
              << p.lives << ", potions " << p.potions;
}
Progress Now() {
    GameManager& gm = GameManager::Instance();
    return {gm.Coins(), gm.Gems(), gm.Xp(), gm.Level(), gm.Lives(), gm.GetPowerup(Constants::POWERUP_POTION).amount};
}

ActionData Act(int code, int intParam1 = 0) {
    ActionData a;
    a.action = code;
    a.intParam1 = intParam1;
    return a;
}

// One game as the windows play it on the device: the start window spends a life and
// buys and uses a potion, the out-of-time window sells extra seconds, the results
// window reports the score and credits its coins and XP, the level-up window raises the
// level when the XP reaches it and pays the level's reward.
void PlayAGame(ConnectionManager& client, int sumScore, bool extraTime) {
    GameManager& gm = GameManager::Instance();
    gm.SetLives(gm.Lives() - 1);
    client.QueueAction(Act(Constants::ACTION_GAME_STARTED, Constants::GAME_TYPE_DAILY));
    const auto potion = GameUtils::GetPowerup(Constants::POWERUP_POTION);
    ASSERT_NE(potion, nullptr);
    ASSERT_TRUE(gm.Buy(potion->cost, potion->currency));
    gm.UpdatePowerup(PowerupData(potion->id, gm.GetPowerup(potion->id).amount + 1));
    client.QueueAction(Act(Constants::ACTION_POWERUP_BOUGHT, potion->id));
    gm.UpdatePowerup(PowerupData(potion->id, gm.GetPowerup(potion->id).amount - 1));
    client.QueueAction(Act(Constants::ACTION_POWERUP_USED, potion->id));
    if (extraTime) {
        ASSERT_TRUE(gm.Buy(Constants::OUT_OF_TIME_COST, Constants::CURRENCY_GEMS));
        client.QueueAction(Act(Constants::ACTION_OUT_OF_TIME));
    }

    ActionData done = Act(Constants::ACTION_GAME_COMPLETED, Constants::GAME_TYPE_DAILY);
    done.intParam2 = sumScore;
    client.SendAction(done);
    const auto reward = GameUtils::GetGameXpCoins(gm.Level(), sumScore);
    int xp = reward ? reward->xp : 1;
    const int need = GameUtils::GetLevelXp(gm.Level()) - gm.Xp();
    if (xp >= need) {
        gm.SetXp(0);
        gm.SetLevel(gm.Level() + 1);
        xp -= need;
        if (const auto levelReward = GameUtils::GetLevelReward(gm.Level())) {
            if (levelReward->currency == Constants::CURRENCY_COINS)
                gm.SetCoins(gm.Coins() + levelReward->amount);
            else
                gm.SetGems(gm.Gems() + levelReward->amount);
        }
    }
    gm.SetCoins(gm.Coins() + (reward ? reward->coins : 1));
    gm.AddXp(xp);
}

TEST_F(LoopbackProgress, AGameRestartAndSynchronisationKeepCoinsXpLevelLivesAndPowerups) {
    struct Case {
        const char* name;
        int score;
        int levels;  // gained by the game
        bool extraTime;
    };
    ASSERT_TRUE(Synchronised());
    for (const Case c : {Case{"a game within the level, with extra seconds", 500, 0, true},
                         Case{"a game that levels up", 60000, 1, false}}) {
        SCOPED_TRACE(c.name);
        const Progress before = Now();
        PlayAGame(*client, c.score, c.extraTime);
        const Progress played = Now();
        EXPECT_EQ(played.level, before.level + c.levels);
        EXPECT_NE(played.coins, before.coins) << "the game paid";
        ASSERT_TRUE(RunUntil([&] { return prefs().LocalHistory().empty(); }, 64 * 30)) << "the actions went";

        Restart();
        ASSERT_TRUE(Synchronised());
        EXPECT_EQ(Now(), played) << "after the restart's synchronisation";
    }
}

// Two tutorials give on the device without an action of their own: the potion's first
// step sets the potions owned to none and gifts five potions' worth of coins, of which the
// player buys one and plays it; the out-of-lives tutorial gifts the diamonds of a refill
// and spends them on full lives. Once each is done, a restart's synchronisation hands back
// what the device had.
TEST_F(LoopbackProgress, WhatTheTutorialsGaveOnTheDeviceIsKeptAfterARestart) {
    ASSERT_TRUE(Synchronised());
    GameManager& gm = GameManager::Instance();
    // The player state's own actions (a tutorial done) go to the sync client, as in the game.
    struct RealConnection {
        std::shared_ptr<IConnectionService> previous =
            ServiceHooks::SetConnection(std::make_shared<ConnectionService>());
        ~RealConnection() { ServiceHooks::SetConnection(std::move(previous)); }
    } real;
    struct Case {
        const char* name;
        std::function<void()> play;
    };
    const Case cases[] = {
        {"the potion's tutorial",
         [&] {
             const auto potion = GameUtils::GetPowerup(Constants::POWERUP_POTION);
             ASSERT_NE(potion, nullptr);
             gm.UpdatePowerup(PowerupData(potion->id, 0));
             gm.SetCoins(gm.Coins() + potion->cost * Constants::POWERUPS_INITIAL_AMOUNT);
             ASSERT_TRUE(gm.Buy(potion->cost, potion->currency));
             gm.UpdatePowerup(PowerupData(potion->id, 1));
             client->QueueAction(Act(Constants::ACTION_POWERUP_BOUGHT, potion->id));
             gm.SetLives(gm.Lives() - 1);
             client->QueueAction(Act(Constants::ACTION_GAME_STARTED, Constants::GAME_TYPE_TUTORIAL));
             gm.UpdatePowerup(PowerupData(potion->id, 0));
             client->QueueAction(Act(Constants::ACTION_POWERUP_USED, potion->id));
             gm.SetTutorialDone(Constants::TUTORIAL_POWERUP_POTION);
         }},
        {"the out-of-lives tutorial",
         [&] {
             gm.SetLives(0);
             gm.SetGems(gm.Gems() + Constants::FULL_LIVES_COST);
             gm.SetGems(gm.Gems() - Constants::FULL_LIVES_COST);
             gm.SetLives(gm.MaxLives());
             gm.SetTutorialDone(Constants::TUTORIAL_OUT_OF_LIVES);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.play();
        const Progress played = Now();
        client->SendActions();
        ASSERT_TRUE(RunUntil([&] { return prefs().LocalHistory().empty(); }, 64 * 30)) << "the actions went";

        Restart();
        ASSERT_TRUE(Synchronised());
        EXPECT_EQ(Now(), played) << "after the restart's synchronisation";
    }
}

// Lives come back on the device between games by its own clock, as its top bar counts
// them; a start at full lives restarts the refill from there. The server counts them in
// at each start's own time (its clock a day ahead), so the record a restart's
// synchronisation hands back gives the same lives and the same countdown to the next.
struct LivesCase {
    const char* name;
    std::vector<int> starts;  // seconds after the first game's start
    int restartAt;
};
class LoopbackLives : public test::LoopbackFixture, public ::testing::WithParamInterface<LivesCase> {};

TEST_P(LoopbackLives, ThoseThatCameBackBetweenGamesKeepTheirCountAndCountdownAfterARestart) {
    constexpr int kDevice = 1700000000, kServer = kDevice + 86400;
    test::FixedClock clock(kDevice);
    server.SetNow(kServer);
    GameManager& gm = GameManager::Instance();
    ASSERT_TRUE(Synchronised());
    ASSERT_EQ(gm.Lives(), gm.MaxLives());
    auto at = [&](int t) {
        clock.Set(kDevice + t);
        server.SetNow(kServer + t);
        // The top bar, each frame.
        const auto caught = GameUtils::CatchUpLives({gm.Lives(), gm.LastLifeTime()}, gm.MaxLives(), kDevice + t);
        gm.SetLives(caught.lives);
        gm.SetLastLifeTime(caught.lastLifeTime);
    };
    for (int t : GetParam().starts) {
        at(t);
        // The start window: a start at full lives starts the refill.
        ASSERT_GT(gm.Lives(), 0);
        if (gm.Lives() >= gm.MaxLives()) gm.SetLastLifeTime(kDevice + t);
        gm.SetLives(gm.Lives() - 1);
        client->QueueAction(Act(Constants::ACTION_GAME_STARTED, Constants::GAME_TYPE_DAILY));
        client->SendActions();
        ASSERT_TRUE(RunUntil([&] { return prefs().LocalHistory().empty(); }, 64 * 30)) << "the start went";
    }
    at(GetParam().restartAt);
    const GameUtils::Lives device{gm.Lives(), gm.LastLifeTime()};

    Restart();
    ASSERT_TRUE(Synchronised());
    at(GetParam().restartAt);
    EXPECT_EQ(gm.Lives(), device.lives) << "after the restart's synchronisation";
    EXPECT_EQ(gm.LastLifeTime() - kDevice, device.lastLifeTime - kDevice) << "the next life's countdown";
}

INSTANTIATE_TEST_SUITE_P(Games, LoopbackLives,
                         ::testing::Values(LivesCase{"BackToFullThenTwoStarts", {0, 600, 650}, 700},
                                           LivesCase{"ThreeStartsTwoBack", {0, 100, 200}, 1100},
                                           LivesCase{"FullForLongThenTwoStarts", {0, 2000, 2100}, 2200},
                                           LivesCase{"EveryLifeGoneOneBack", {0, 1, 2, 3, 4}, 500}),
                         [](const ::testing::TestParamInfo<LivesCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mz
