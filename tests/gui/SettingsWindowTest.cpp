// The settings window in the packaged menu: what it shows, how its controls store the
// settings, the server action on every close, the social login's round trip and the
// games-service button.

#include <gtest/gtest.h>

#include "app/GameComponents.h"
#include "data/BuildInfo.h"
#include "data/GameDataSettings.h"
#include "data/MobilePrefs.h"
#include "engine/ComponentRegistry.h"
#include "engine/toolkit/SpriteText.h"
#include "engine/toolkit/UIItem.h"
#include "engine/toolkit/UISlider.h"
#include "engine/toolkit/UIToggleButton.h"
#include "foundation/FacebookEvent.h"
#include "foundation/Json.h"
#include "gui/SettingsWindow.h"
#include "services/InitFacebookScript.h"
#include "tests/support/MenuFixture.h"
#include "tests/support/SocialFakes.h"

namespace mz {
namespace {

// Every test starts from a freshly loaded menu scene: the fixture finds the window by its path,
// keeps its component, and the helpers read the parts below the window's Cont. A test prepares the
// fakes or the profile, usually opens the window, acts through simulated clicks, queued events or
// direct calls, and then reads texts, stored settings or what the fakes recorded. Those records
// grow during a test, so an expected count or list covers everything since its start unless the
// test clears it.
constexpr const char* kWindow = "/GUIContainer/GUIWindowContainer/SettingsWindow";

class SettingsTest : public test::MenuFixture {
protected:
    SettingsWindow* settings = nullptr;

    void SetUp() override {
        // The component types are registered before the scene is loaded, because loading builds
        // components through that registry.
        RegisterGameComponents(ComponentRegistry::Global());
        ASSERT_TRUE(world.LoadScene("menu", LoadSceneMode::Single)) << world.lastError();
        Step(2);
        settings = world.Find(kWindow)->GetComponent<SettingsWindow>();
        ASSERT_NE(settings, nullptr);
    }
    void Open() {
        SettingsWindow::ShowWindow();
        // The time is stepped here so that callers look at the window well after the show began,
        // not in the frame of the call.
        StepSeconds(0.8f);
    }
    // Inactive parts included.
    GameObject* Part(const std::string& path) {
        // A wrong path records a failure but does not end the test, and the caller gets null.
        // TextOf() copes with that; callers that dereference the result directly need the path to
        // exist.
        Transform* t = settings->transform().Find("Cont/" + path);
        EXPECT_NE(t, nullptr) << path;
        return t ? &t->gameObject() : nullptr;
    }
    std::string TextOf(const std::string& path) {
        GameObject* o = Part(path);
        SpriteText* t = o ? o->GetComponent<SpriteText>() : nullptr;
        // The placeholder makes a missing part or a part without a SpriteText differ from one
        // whose text is empty.
        return t ? t->Text() : std::string("<no text>");
    }
    // Counts over the whole queue, which is not emptied between closes, so a second close is
    // expected to raise the result from 1 to 2.
    int SettingsActions() {
        int n = 0;
        for (const auto& a : services.connection->queued) n += a.action == Constants::ACTION_SETTINGS_UPDATE ? 1 : 0;
        return n;
    }
};

TEST_F(SettingsTest, ShowsTheTextsTheVersionAndTheId) {
    // clang-format off
    struct Case { std::int64_t id; const char* text; };
    // An id of 0 and one as large as 1000000001 both read as unregistered; 123 gives "ID: 123", or
    // "ID: 123 Debug" in a debug build.
    const Case cases[] = {
        {0, "Not Registered"},
        {123, "ID: 123"},
        {1000000001, "Not Registered"},
    };
    // clang-format on
    for (const Case& c : cases) {
        GameData profile = GameData::Default();
        profile.isValid = true;
        profile.userId = c.id;
        Gm().Init(std::move(profile), AllTournamentsData());
        Step();
        const std::string expected = std::string(c.text) + (BuildInfo::IS_DEBUG ? " Debug" : "");
        // Read before Open(): the label has to follow a new profile even while the window has not
        // been shown.
        EXPECT_EQ(TextOf("Id"), expected) << c.id;
    }
    Open();
    EXPECT_EQ(TextOf("Version"), "v" + std::string(Constants::VERSION));
    EXPECT_EQ(TextOf("Ribbon/Title"), "Settings");
    EXPECT_EQ(TextOf("ChallengesRow/ChallengesLabel"), "Challenge Notifications");
    EXPECT_EQ(TextOf("Social/Loading/Text"), "Connecting...");
    EXPECT_EQ(TextOf("Games/Text"), "Sign In");
    EXPECT_EQ(TextOf("Social/Off/Connect/Text").find("Facebook"), std::string::npos) << "no outside service named";
}

TEST_F(SettingsTest, SliderStoresTheNearestVolume) {
    Open();
    auto* slider = Part("Volume")->GetComponent<UISlider>();
    // clang-format off
    struct Case { float value; int volume; };
    // 0.125 is exact in binary, so 12.5 is a true tie; the expected 12 shows that ties go to the
    // even neighbour, where rounding half up would give 13. 13.5 goes up to 14 by the same rule.
    const Case cases[] = {{0.555f, 56}, {0.125f, 12}, {0.135f, 14}, {0.0f, 0}, {1.0f, 100}};
    // clang-format on
    for (const Case& c : cases) {
        slider->SetValue(c.value);
        // Called directly so that the slider's value is stored without waiting for a frame.
        settings->onDataUpdate();
        EXPECT_EQ(Gm().Settings().soundsValue, c.volume) << c.value;
    }
}

TEST_F(SettingsTest, TogglesStoreOnlyRealChangesAndEveryCloseSendsTheSettings) {
    Open();
    Queue(WindowEvent("SettingsWindow", "Hide"));
    StepSeconds(0.8f);
    EXPECT_EQ(SettingsActions(), 1) << "closing without a change still reports";
    Open();
    auto* toggle = Part("NotificationsRow/Notifications")->GetComponent<UIToggleButton>();
    toggle->SimulateClick();  // the player's tap: off
    EXPECT_FALSE(Gm().Settings().notifications);
    Queue(WindowEvent("SettingsWindow", "Hide"));
    StepSeconds(0.8f);
    ASSERT_EQ(SettingsActions(), 2);
    // Takes the last queued action, so the settings update must be the newest entry. Its first
    // string parameter holds the settings as JSON, and reading them back checks what is sent and
    // not just what is stored.
    const auto sent = GameDataSettings::Deserialize(Json::Deserialize(services.connection->queued.back().stringParam1));
    EXPECT_FALSE(sent.notifications);
    // The untouched setting must stay as it was when its neighbour changes.
    EXPECT_TRUE(sent.sounds);
}

// The desktop has no social network: a registered, synchronised player's login fails
// at once and the window leaves "Connecting..." for the disconnected state.
TEST_F(SettingsTest, SocialConnectComesBackFromConnecting) {
    test::SocialFakes social;
    social.network->available = false;
    InitFacebookScript::SetNetwork(nullptr);  // the desktop's
    MobilePrefs::Instance().SetIsUserRegistered(true);
    Open();
    GameObject* off = Part("Social/Off");
    GameObject* loading = Part("Social/Loading");
    ASSERT_TRUE(off->activeSelf());
    Part("Social/Off/Connect")->GetComponent<UIItem>()->SimulateClick();
    // Checked without a step in between: the click itself switches to the loading state, and the
    // answer arrives only in the steps that follow.
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    Step(2);
    EXPECT_FALSE(loading->activeSelf()) << "the login's answer refreshed the window";
    EXPECT_TRUE(off->activeSelf());
    // The whole list is compared, so opening the window must add no event of its own.
    EXPECT_EQ(services.analytics->Names(), std::vector<std::string>{"ConnectFacebookSettings"});
}

TEST_F(SettingsTest, GamesButtonFollowsTheSignInState) {
    services.games->loggedIn = true;
    Open();
    EXPECT_EQ(TextOf("Games/Text"), "Sign Out");
    Part("Games")->GetComponent<UIItem>()->SimulateClick();
    EXPECT_EQ(services.games->calls, std::vector<std::string>{"LogOut"});
    EXPECT_EQ(TextOf("Games/Text"), "Sign In") << "signed out at once";
    Part("Games")->GetComponent<UIItem>()->SimulateClick();
    Part("Achievements")->GetComponent<UIItem>()->SimulateClick();
    Part("Leaderboards")->GetComponent<UIItem>()->SimulateClick();
    Part("Feedback")->GetComponent<UIItem>()->SimulateClick();
    // The list still holds the earlier LogOut. The feedback click adds nothing to it, since that
    // button goes to the support service.
    EXPECT_EQ(services.games->calls,
              (std::vector<std::string>{"LogOut", "LogIn", "ShowAchievements", "ShowLeaderboards"}));
    EXPECT_EQ(gui.support->conversations, 1);
}

TEST_F(SettingsTest, QuitAndRestartReachNoBoardButHideAndReport) {
    settings->QuitGame();
    settings->RestartGame();
    // Quit and restart send the same message and differ only in the number, 0 for quit and 1 for
    // restart.
    EXPECT_EQ(gui.board->sent, (std::vector<test::FakeBoard::Sent>{{"QuitGame", 0, false}, {"QuitGame", 1, false}}));
    EXPECT_EQ(gui.ads->videoAds, 2);
}

// The level id travels as the event's own "param": "level" is the player level, which the
// analytics layer writes over whatever the event put there.
TEST_F(SettingsTest, QuitAndRestartReportTheLevelIdAsTheirParameter) {
    struct Case {
        bool restart;
        int levelId;
        const char* sent;
        const char* param;
    };
    // clang-format off
    const Case cases[] = {
        {false, 0, "LevelQuit", "0"},
        {false, 17, "LevelQuit", "17"},
        {true, 203, "LevelRestarted", "203"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Cleared for each case, so the comparison below also proves that one call reports exactly
        // one event. Level 0 is reported as "0" and not left out.
        services.analytics->events.clear();
        settings->lastLevelId = c.levelId;
        if (c.restart)
            settings->RestartGame();
        else
            settings->QuitGame();
        using E = test::FakeAnalytics::Event;
        EXPECT_EQ(services.analytics->events, (std::vector<E>{{c.sent, {{"param", c.param}}}}));
    }
}

}  // namespace
}  // namespace mz

namespace mz {
namespace {

// A service this machine does not have shows no button; one it has shows its own.
TEST_F(SettingsTest, AbsentServicesShowNoButtons) {
    // The absent round comes first, so the second opening of the same window must bring back the
    // buttons that the first one hid.
    for (bool present : {false, true}) {
        SCOPED_TRACE(present);
        services.games->available = present;
        services.social->available = present;
        gui.support->available = present;
        Open();
        for (const char* part : {"Games", "Achievements", "Leaderboards", "Feedback"})
            EXPECT_EQ(Part(part)->activeSelf(), present) << part;
        EXPECT_EQ(Part("Social/Off")->activeSelf(), present) << "the connect button";
        EXPECT_FALSE(Part("Social/On")->activeSelf());
        // Quitting serves as the close here, and the time after it keeps the two rounds apart.
        settings->QuitGame();
        StepSeconds(0.8f);
    }
}

}  // namespace
}  // namespace mz
