// The game headless in this process with every desktop implementation of the platform
// services installed, as main installs them, against the test game server over loopback:
// a first start registers, the second sends its analytics; each event reaches the server
// once with its fields; no ad, offer, push registration or sign-in starts; and the
// settings window shows none of the services this computer does not have.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "app/GameComponents.h"
#include "board/BoardHooks.h"
#include "data/BuildInfo.h"
#include "data/Constants.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "data/InitScript.h"
#include "data/MobilePrefs.h"
#include "data/ServiceHooks.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/http/CurlHttpTransport.h"
#include "foundation/EventManager.h"
#include "foundation/FacebookEvent.h"
#include "foundation/T.h"
#include "foundation/Utils.h"
#include "foundation/ValueUpdateEvent.h"
#include "foundation/WindowEvent.h"
#include "gui/GUIUtils.h"
#include "gui/GUIWindow.h"
#include "gui/GuiHooks.h"
#include "gui/PlayerIconScript.h"
#include "net/NetComponents.h"
#include "services/AdsMgr.h"
#include "services/InitFacebookScript.h"
#include "services/NotificationMgr.h"
#include "tests/gameserver/SettleNetwork.h"
#include "tests/gameserver/TestGameServer.h"
#include "tests/net/LoopbackFixture.h"
#include "tests/support/EnvOverride.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/FakeHttpTransport.h"
#include "tests/support/FakeServices.h"
#include "tests/support/GuiFakes.h"
#include "tests/support/LogCapture.h"

namespace mz::test {
namespace {

class DesktopServicesRun : public ::testing::Test {
protected:
    TestGameServer& server = SharedServer();
    StoreSandbox store;
    // Only to put the hooks' defaults back afterwards: the game installs its own.
    FakeServices services;
    GuiFakes gui;
    std::shared_ptr<IGameWindows> boardWindows = BoardHooks::SetWindows(nullptr);
    std::shared_ptr<IBoardTutorials> boardTutorials = BoardHooks::SetTutorials(nullptr);
    // No session bus: the notifier logs one line and play goes on.
    EnvOverride bus{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/mz-test-no-bus"};
    HttpTransportScope<CurlHttpTransport> http;
    std::unique_ptr<World> world;
    EventRecorder<WindowEvent, FacebookEvent, ValueUpdateEvent> heard;

    void SetUp() override {
        server.Reset();
        Fresh();
        InstallGame();
        InstallNetServices();
    }
    void TearDown() override {
        server.ReleaseHeld();
        world.reset();
        Fresh();
        NotificationMgr::SetDevice(nullptr);
        BoardHooks::SetWindows(std::move(boardWindows));
        BoardHooks::SetTutorials(std::move(boardTutorials));
        T::Reset();
    }
    static void Fresh() {
        GameManager::ResetForTesting();
        GameUtils::ResetForTesting();
        GUIWindow::ResetForTesting();
        GUIUtils::ResetForTesting();
        PlayerIconScript::ClearCacheForTesting();
        InitScript::INITIALIZING = false;
    }

    // The game quits: its world goes, the preferences stay as stored.
    void Stop() {
        world.reset();
        Fresh();
        store.Restart();
    }
    // A start of the game as main makes it: the start-up scene in a new world, over the
    // preferences as stored.
    void Start() {
        if (world) Stop();
        world = std::make_unique<World>(WorldOptions{.steppedClock = true});
        ASSERT_TRUE(world->LoadScene("startup", LoadSceneMode::Single)) << world->lastError();
        heard.Listen();
    }
    // A frame once every request on its way has its answer (or is held by the server).
    void Frame() {
        SettleNetwork(*http, server);
        world->Step(kFrame);
    }
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    std::vector<TestGameServer::TakenAction> Taken(int code) const {
        std::vector<TestGameServer::TakenAction> out;
        for (const auto& a : server.Taken())
            if (a.action == code) out.push_back(a);
        return out;
    }
    // Below the window container, inactive objects too.
    GameObject* Win(const std::string& path) const {
        GameObject* root = world->Find("/GUIContainer/GUIWindowContainer");
        Transform* t = root ? root->transform().Find(path) : nullptr;
        EXPECT_NE(t, nullptr) << path;
        return t ? &t->gameObject() : nullptr;
    }
    bool Active(const std::string& path) const {
        GameObject* o = Win(path);
        return o && o->activeInHierarchy();
    }
};

TEST_F(DesktopServicesRun, EachEventArrivesOnceAndNoAbsentServiceStarts) {
    if (BuildInfo::IS_DEBUG) GTEST_SKIP() << "a debug build sends no analytics";
    LogCapture log;
    // The device's clock and the server's agree and stand still within each start; the
    // second start comes an hour after the first.
    const int firstStart = Utils::GetUnixTimestamp();
    constexpr int kHour = 3600;
    FixedClock clock(firstStart);
    server.SetNow(firstStart);
    Start();
    ASSERT_TRUE(RunUntil([] { return MobilePrefs::Instance().IsUserRegistered(); }, 64 * 60))
        << "the first start never registered";
    EXPECT_TRUE(Taken(Constants::ACTION_ANALYTICS_EVENT).empty()) << "an unregistered start sends no events";
    Stop();
    const std::int64_t lastOfFirstStart = MobilePrefs::Instance().LastLocalHistoryId();

    clock.Set(firstStart + kHour);
    server.SetNow(firstStart + kHour);
    Start();
    ASSERT_TRUE(RunUntil([&] { return !Taken(Constants::ACTION_ANALYTICS_EVENT).empty(); }, 64 * 60))
        << "the registered start sent no analytics";
    RunUntil([] { return false; }, 64 * 10);  // ten more seconds of play

    // Each event once, with its name, its fields (an object of texts), the session and
    // the context. Both starts counted a session, and every event of the second one
    // carries that count, whatever the synchronisations brought in between.
    int sessionStarts = 0;
    for (const auto& a : Taken(Constants::ACTION_ANALYTICS_EVENT)) {
        const std::string name = a.record.value("stringParam1", "");
        EXPECT_EQ(a.receipts, 1) << name << " arrived " << a.receipts << " times";
        const nlohmann::json fields = nlohmann::json::parse(a.record.value("stringParam2", ""), nullptr, false);
        ASSERT_TRUE(fields.is_object()) << name << ": " << a.record.dump();
        for (const auto& [key, value] : fields.items()) EXPECT_TRUE(value.is_string()) << name << "." << key;
        EXPECT_EQ(fields.value("session_num", ""), "2") << name;
        EXPECT_EQ(a.record.value("stringParam3", "").size(), 32u) << name << ": the session id";
        EXPECT_EQ(a.record.value("stringParam4", "").rfind(R"({"variant":)", 0), 0u) << name;
        const nlohmann::json context = nlohmann::json::parse(a.record.value("stringParam4", ""), nullptr, false);
        ASSERT_TRUE(context.is_object()) << name << ": " << a.record.dump();
        EXPECT_EQ(context.value("sessionNum", -1), 2) << name;
        if (name == "SessionStart") {
            ++sessionStarts;
            EXPECT_EQ(a.record.value("stringParam2", "").rfind(R"({"isFirst":"true","session_num":")", 0), 0u)
                << a.record.dump();
        }
    }
    EXPECT_EQ(sessionStarts, 1);
    EXPECT_EQ(server.Profile(GameManager::Instance().UserId())["stats"].value("sessions", -1), 2)
        << "the server's copy counts both starts";

    // Each action's time goes up relative to the moment it is sent: the statistics the
    // hub queued as the first start quit wait an hour in the stored history; what the
    // second start queued leaves in the second it was queued.
    const std::vector<TestGameServer::TakenAction> all = server.Taken();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front().action, Constants::ACTION_UPDATE_STATS) << all.front().record.dump();
    EXPECT_LE(all.front().id, lastOfFirstStart);
    for (const auto& a : all)
        EXPECT_EQ(a.record.value("timeParam1", 1), a.id <= lastOfFirstStart ? -kHour : 0) << a.record.dump();

    // No social, push or games-service action reached the server.
    for (const int code :
         {Constants::ACTION_FACEBOOK_UPDATE, Constants::ACTION_FRIENDS_UPDATE, Constants::ACTION_FACEBOOK_LOG_OUT,
          Constants::ACTION_ADD_PUSH_TOKEN_ANDROID, Constants::ACTION_ADD_PUSH_TOKEN_AMAZON})
        EXPECT_TRUE(Taken(code).empty()) << "action " << code;
    // No offer, no connect, no sign-in, no ad.
    for (const WindowEvent& e : heard.Of<WindowEvent>()) {
        EXPECT_FALSE(e.name == "OfferFacebookConnectWindow" && e.action == "Show") << "an offer opened: " << e.category;
        EXPECT_NE(e.name, "FacebookConnectDialog") << e.action << " " << e.category;
    }
    EXPECT_TRUE(heard.Of<FacebookEvent>().empty()) << "no social login asked for";
    for (const ValueUpdateEvent& v : heard.Of<ValueUpdateEvent>()) EXPECT_NE(v.type, ValueUpdateEvent::GPS);
    EXPECT_FALSE(ServiceHooks::Social().IsAvailable());
    EXPECT_FALSE(ServiceHooks::Games().IsAvailable());
    EXPECT_FALSE(ServiceHooks::Games().IsLoggedIn());
    auto* ads = dynamic_cast<AdsMgr*>(&GuiHooks::Ads());
    ASSERT_NE(ads, nullptr) << "the ad policy is installed";
    EXPECT_EQ(ads->lastAdTime(), 0) << "no interstitial was shown";
    EXPECT_FALSE(GuiHooks::Ads().IsRewardedVideoAvailable());
    EXPECT_FALSE(log.Mentions("GCM_SENDER_ID")) << "no push service to register with";

    // The settings window: no social, games-service or feedback buttons (the test
    // deployment names no support page), the player's own settings there.
    EventManager::Instance()->QueueEvent(WindowEvent("SettingsWindow", "Show"));
    RunUntil([] { return false; }, 64);
    ASSERT_TRUE(Active("SettingsWindow"));
    for (const char* absent :
         {"SettingsWindow/Cont/Social/Off", "SettingsWindow/Cont/Social/On", "SettingsWindow/Cont/Social/Loading",
          "SettingsWindow/Cont/Games", "SettingsWindow/Cont/Achievements", "SettingsWindow/Cont/Leaderboards",
          "SettingsWindow/Cont/Feedback"})
        EXPECT_FALSE(Active(absent)) << absent;
    for (const char* present : {"SettingsWindow/Cont/SoundRow", "SettingsWindow/Cont/NotificationsRow"})
        EXPECT_TRUE(Active(present)) << present;
}

}  // namespace
}  // namespace mz::test
