// A player's progress against the test game server: what the game's actions did on the
// device (a life for the start, power-ups bought and used, extra seconds, the coins and
// XP of the score, a level with its reward) is what the server's record holds, so that
// after a restart the full synchronisation, whose record replaces the local one, hands
// back the same coins, gems, XP, level, lives and power-ups.

#include <gtest/gtest.h>

#include "data/Constants.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "tests/net/LoopbackFixture.h"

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

}  // namespace
}  // namespace mz
