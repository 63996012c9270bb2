// The hub's payments against the test game server, through the real sync client, with
// the server failing the wheel fetch, the challenge acknowledgement and the reward
// acknowledgement before it is healthy again: each grant pays once, the server takes
// each history action once, and a result whose reply was lost is collected once.

#include <gtest/gtest.h>

#include "app/GameComponents.h"
#include "data/InitScript.h"
#include "engine/ComponentRegistry.h"
#include "engine/toolkit/UIItem.h"
#include "foundation/EventManager.h"
#include "foundation/WindowEvent.h"
#include "gui/GUIUtils.h"
#include "gui/GUIWindow.h"
#include "tests/net/LoopbackFixture.h"
#include "tests/support/GuiFakes.h"
#include "tests/support/MenuFixture.h"
#include "windows/ChallengeItem.h"
#include "windows/TournamentsWindow.h"
#include "windows/WheelWindow.h"

namespace mz::test {
namespace {

class HubOnServer : public LoopbackFixture {
protected:
    static constexpr int kNow = 1700000000;
    FixedClock clock{kNow};
    GuiFakes gui;
    WindowLog windows;

    void SetUp() override {
        LoopbackFixture::SetUp();
        server.SetNow(kNow);
        server.SetMetaGame(true);
        RegisterGameComponents(ComponentRegistry::Global());
        GUIWindow::ResetForTesting();
        GUIUtils::ResetForTesting();
        GameManager& gm = GameManager::Instance();
        gm.SetTutorialDone(Constants::TUTORIAL_FISH_FRENZY);
        gm.SetTutorialDone(Constants::TUTORIAL_STARTER_END);
        gm.SetLevel(6);
        InitScript::INITIALIZING = true;  // the menu scene does not bootstrap the player state again
        windows.Listen();
    }
    void TearDown() override {
        GUIWindow::ResetForTesting();
        InitScript::INITIALIZING = false;
        LoopbackFixture::TearDown();
    }
    void LoadMenu() {
        ASSERT_TRUE(world.LoadScene("menu", LoadSceneMode::Additive)) << world.lastError();
        Frame(3);
    }
    void Seconds(float s) { Frame(static_cast<int>(s / kFrame + 0.5f)); }
    GameObject* Win(const std::string& path) {
        GameObject* root = world.Find("/GUIContainer/GUIWindowContainer");
        Transform* t = root ? root->transform().Find(path) : nullptr;
        EXPECT_NE(t, nullptr) << path;
        return t ? &t->gameObject() : nullptr;
    }
    void Tap(GameObject* o) {
        ASSERT_NE(o, nullptr);
        o->GetComponent<UIItem>()->SimulateClick();
    }
    int TakenOf(int code) const {
        int n = 0;
        for (const auto& t : server.Taken())
            if (t.action == code) ++n;
        return n;
    }
    int Count(const std::string& name, const std::string& verb) const {
        int n = 0;
        for (const auto& e : windows.Of())
            if (e.name == name && e.action == verb) ++n;
        return n;
    }
    GameManager& Gm() { return GameManager::Instance(); }
    // Registers (a new player keeps the profile it has), then synchronises: the
    // server's record, tournaments and wheel.
    void RegisterAndSync() {
        ASSERT_TRUE(Synchronised());
        client->Synchronize();
        ASSERT_TRUE(Synchronised());
    }
    void Spin() {
        Tap(Win("WheelWindow/Cont/Spin/Scale"));
        Frame();
        ASSERT_TRUE(gui.ads->Finish(true));
        Seconds(7.5f);
    }
};

TEST_F(HubOnServer, ALostWheelFetchNeverPaysAnOutcomeTwice) {
    RegisterAndSync();
    LoadMenu();
    ASSERT_NE(Gm().Wheel(), nullptr);
    ASSERT_EQ(Gm().Wheel()->items.size(), 8u);
    const std::shared_ptr<GameDataWheel> spun = Gm().Wheel();
    const int first = spun->rewardParam;
    const int coins = Gm().Coins();
    EventManager::Instance()->TriggerEvent(WindowEvent("WheelWindow", "Show", 0));
    Frame();
    auto* wheel = Win("WheelWindow")->GetComponent<WheelWindow>();
    ASSERT_TRUE(wheel->isEnabled);
    Spin();
    EXPECT_EQ(Gm().Coins(), coins + first);
    // The fetch 10 s after the stop goes in a batch whose reply is lost.
    server.ScriptFault({ServerFault::Http500, "actions.php"});
    Seconds(10);
    clock.Set(kNow + 400);  // the cool-down is over
    server.SetNow(kNow + 400);
    Seconds(2);
    // Whatever the client did meanwhile (it synchronises after a failed batch), a spin is
    // offered only for a record other than the one spun.
    if (wheel->isEnabled) {
        EXPECT_NE(Gm().Wheel(), spun);
    } else {
        client->Synchronize();
        ASSERT_TRUE(Synchronised());
        Frame(3);
    }
    ASSERT_TRUE(wheel->isEnabled);
    ASSERT_NE(Gm().Wheel(), spun);
    Spin();
    Tap(Win("WheelWindow/Cont/Spin/Scale"));
    Frame();
    EXPECT_TRUE(gui.ads->pending.empty()) << "spent again";
    // The server's record and the client's agree: each outcome paid once.
    Seconds(11);  // the fetch after the second spin
    client->Synchronize();
    ASSERT_TRUE(Synchronised());
    EXPECT_EQ(server.Profile(Gm().UserId()).value("coins", 0), Gm().Coins());
    EXPECT_GT(Gm().Coins(), coins + first);
}

TEST_F(HubOnServer, AResultWhoseReplyWasLostIsCollectedOnceFromItsRow) {
    auto won = std::make_shared<ChallengeData>("RES1", 4242, "", "Vela", 6, Constants::CHALLENGE_TYPE_RESULT, 900, 7,
                                               kNow + 3600);
    won->rewardType = Constants::REWARD_COINS;
    won->rewardParam = 100;
    Gm().Challenges().push_back(won);
    RegisterAndSync();  // the server keeps the uploaded profile with it
    ASSERT_NE(Gm().GetChallengeById("RES1"), nullptr);
    LoadMenu();
    EventManager::Instance()->TriggerEvent(WindowEvent("Tournaments", "SwitchChallenges"));
    Frame();
    auto* hub = Win("Tournaments")->GetComponent<TournamentsWindow>();
    GameObject* row = nullptr;
    for (const auto& r : hub->ChallengeRows())
        if (r->GetComponent<ChallengeItem>()->challenge->challengeId == "RES1") row = r.Get();
    ASSERT_NE(row, nullptr);
    const int coins = Gm().Coins();
    // The batch with the acknowledgement is taken, but its reply is lost.
    for (int i = 0; i < 4; ++i) server.ScriptFault({ServerFault::Http500, "actions.php"});
    Tap(&row->transform().Find("Collect/Button")->gameObject());
    Tap(&row->transform().Find("Collect/Button")->gameObject());
    Seconds(8);
    EXPECT_EQ(Gm().Coins(), coins + 100);
    server.ClearFaults();

    Restart();  // what is stored carries on
    ASSERT_TRUE(Synchronised());
    Frame(3);
    EXPECT_EQ(TakenOf(Constants::ACTION_ACCEPT_CHALLENGE_RESULT), 1) << "held once, however often it arrived";
    EXPECT_EQ(Gm().GetChallengeById("RES1"), nullptr) << "not offered again";
    EXPECT_EQ(Gm().Coins(), coins + 100);
}

TEST_F(HubOnServer, ALadderRewardIsShownAndAcknowledgedOnce) {
    server.SetDailyReward(
        {{"isDone", false}, {"tournamentId", "D-OLD"}, {"pos", 2}, {"max", 30}, {"index", 1}, {"rewardCoins", 800}});
    RegisterAndSync();
    LoadMenu();
    const int coins = Gm().Coins();
    for (int i = 0; i < 4; ++i) server.ScriptFault({ServerFault::Http500, "actions.php"});
    Seconds(1.5f);
    ASSERT_EQ(Count("TournamentRewards", "Show"), 1);
    Seconds(8);  // the acknowledgement's batches lose their replies
    server.ClearFaults();
    Tap(Win("TournamentRewards/Cont/Ok"));
    client->Synchronize();  // the server still sends the reward: the history goes first
    ASSERT_TRUE(Synchronised());
    Seconds(3);
    EXPECT_EQ(TakenOf(Constants::ACTION_REWARD_ACKNOWLEDGED), 1);
    EXPECT_EQ(Count("TournamentRewards", "Show"), 1) << "shown once";
    EXPECT_EQ(Gm().Coins(), coins) << "the window only shows the prize";
}

}  // namespace
}  // namespace mz::test
