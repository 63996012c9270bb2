// The results window against the test game server over loopback, with the server failing
// the game-completed batches and then healthy again: the server takes the game once, the
// player is credited once, and a second showing of the result changes neither.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "data/Config.h"
#include "data/Constants.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "data/ServiceHooks.h"
#include "engine/Paths.h"
#include "engine/http/CurlHttpTransport.h"
#include "net/ConnectionManager.h"
#include "net/ConnectionService.h"
#include "tests/gameserver/SettleNetwork.h"
#include "tests/gameserver/TestGameServer.h"
#include "tests/net/LoopbackFixture.h"
#include "tests/support/FakeHttpTransport.h"
#include "tests/windows/WindowsSandbox.h"

namespace mz::test {
namespace {

class ServerWindows : public WindowsSandbox {
protected:
    // The test program's server: the deployment settings are read once per process, and
    // its environment pointed them there.
    TestGameServer& server = SharedServer();
    HttpTransportScope<CurlHttpTransport> http;
    std::shared_ptr<IConnectionService> previous;
    ConnectionManager* client = nullptr;

    void SetUp() override {
        server.Reset();
        server.SetNow(kNow);
        ASSERT_EQ(Config::APP_URL(), server.BaseUrl());
        WindowsSandbox::SetUp();
        previous = ServiceHooks::SetConnection(std::make_shared<ConnectionService>());
        client = ConnectionManager::Instance();
        ServiceHooks::Connection().Synchronize();
        ASSERT_TRUE(RunUntil([&] { return client->IsSynchronized(); }, 64 * 60)) << "no synchronisation";
        // The server's record replaced the profile: the player of this test again.
        Gm().SetLevel(8);
        Gm().SetCoins(1000);
    }
    void TearDown() override {
        server.ReleaseHeld();
        ServiceHooks::SetConnection(std::move(previous));
    }

    // A frame once every request on its way has its answer (or is held by the server).
    void Frame() {
        SettleNetwork(*http, server);
        Step();
    }
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    int TakenOf(int code) {
        int n = 0;
        for (const auto& a : server.Taken())
            if (a.action == code) ++n;
        return n;
    }
};

TEST_F(ServerWindows, AGameWhoseReportFailsIsTakenOnceAndCreditedOnce) {
    server.ScriptFault({ServerFault::Http500, "actions.php", 2, false});
    server.ScriptFault({ServerFault::ResetConnection, "actions.php", 2, false});
    const GameBoard::GameResult r = Result(4000, 35, 10);
    // The server credits the game from its own record: the tables' coins for the score
    // at the level it knows.
    const nlohmann::json held = server.Profile(Gm().UserId());
    const auto reward = GameUtils::GetGameXpCoins(held.value("level", 1), r.sumScore);
    ASSERT_NE(reward, nullptr);
    const int serverCoins = held.value("coins", 0);
    ShowWith("GameEnded", r);
    Frame();
    // Shown again while the report is still failing: nothing more goes out or pays.
    ShowWith("GameEnded", r);
    int coinsGained = 0, lastCoins = Gm().Coins();
    auto watch = [&] {
        if (Gm().Coins() > lastCoins) coinsGained += Gm().Coins() - lastCoins;
        lastCoins = Gm().Coins();
    };
    ASSERT_TRUE(RunUntil(
        [&] {
            watch();
            return TakenOf(Constants::ACTION_GAME_COMPLETED) > 0 && coinsGained > 0;
        },
        64 * 120))
        << "the game never reached the server";
    RunUntil(
        [&] {
            watch();
            return false;
        },
        64 * 8);
    EXPECT_EQ(TakenOf(Constants::ACTION_GAME_COMPLETED), 1);
    EXPECT_EQ(TakenOf(Constants::ACTION_UPDATE_STATS), 1);
    // Full synchronisations after the failures put the server's record back: the game
    // paid on the device, and once on the server.
    EXPECT_GT(coinsGained, 0);
    EXPECT_EQ(server.Profile(Gm().UserId()).value("coins", 0), serverCoins + reward->coins);
    for (const auto& a : server.Taken())
        if (a.action == Constants::ACTION_GAME_COMPLETED) {
            EXPECT_EQ(a.record.value("intParam2", 0), r.sumScore);
        }
}

}  // namespace
}  // namespace mz::test
