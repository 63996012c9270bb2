// The menus' pieces around the social login, as the player sees them: the outcome dialog
// of the packaged menu, the connect offer opened by the menu flow and its connect button
// (which closes it and asks the social login, itself in the scene), the offer's second
// layout with its sample leaderboard and turning rays, the connect buttons' texts, the
// invite row and the desktop friend panel.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "app/GameComponents.h"
#include "data/Constants.h"
#include "data/MobilePrefs.h"
#include "engine/ComponentRegistry.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/toolkit/SpriteBase.h"
#include "engine/toolkit/SpriteText.h"
#include "engine/toolkit/UIItem.h"
#include "foundation/FacebookEvent.h"
#include "foundation/ValueUpdateEvent.h"
#include "gui/GUIUtils.h"
#include "services/SocialWidgets.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/MenuFixture.h"
#include "tests/support/SocialFakes.h"
#include "windows/RaysRotationScript.h"

namespace mz {
namespace {

// The tests drive the menu through events, clicks and stepped frames, then read back what the
// objects show. Those about the packaged menu call Load first. The others build only the objects
// they need, with TextObject and AddWith, and never load the scene.
class SocialWidgets : public test::MenuFixture {
protected:
    // Stands in for the social services: tests set server->synchronized to steer the login and
    // read network->calls to see what would have gone out.
    test::SocialFakes social;
    test::EventRecorder<FacebookEvent> requests;

    // Declared before the renderer, which holds its raw pointer. Members are destroyed in reverse
    // order, so the renderer goes before the backend it draws with.
    std::unique_ptr<SdlRenderBackend> backend = SdlRenderBackend::CreateOffscreen(720, 1280);
    RenderSystem renderer{backend.get()};

    void SetUp() override {
        RegisterGameComponents(ComponentRegistry::Global());
        RenderSystem::SetActive(&renderer);
        // Recording starts here, so requests holds what is sent during the test itself.
        requests.Listen();
    }
    // The active renderer is a pointer to a member of this fixture. It is cleared here because
    // TearDown runs before the fixture is destroyed, so the pointer never outlives its object.
    void TearDown() override { RenderSystem::SetActive(nullptr); }

    struct Box {
        // The limits start inside out, so the first vertex replaces all four of them and no
        // special first case is needed.
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    };
    // The world box an object's drawn mesh covers (its text's lines, a panel).
    static Box Drawn(GameObject* o) {
        Box b;
        const MeshFilter* f = o ? o->GetComponent<MeshFilter>() : nullptr;
        // A missing object or an empty mesh fails the test here but does not stop it. The
        // inside-out box returned for a text would pass every comparison in ExpectInsideWindow
        // (1e9 >= panel.left, -1e9 <= panel.right), so this failure is the one that reports it.
        if (!f || !f->sharedMesh() || f->sharedMesh()->vertices.empty()) {
            ADD_FAILURE() << (o ? o->HierarchyPath() : std::string("?")) << " draws nothing";
            return b;
        }
        for (const Vector3& v : f->sharedMesh()->vertices) {
            // Panel and text have transforms of their own, so their vertices can only be compared
            // once both are in world space.
            const Vector3 w = o->transform().TransformPoint(v);
            b.left = std::min(b.left, w.x);
            b.right = std::max(b.right, w.x);
            b.bottom = std::min(b.bottom, w.y);
            b.top = std::max(b.top, w.y);
        }
        return b;
    }
    // The window's text lies inside its inner panel.
    void ExpectInsideWindow(const std::string& window, const std::string& text, const std::string& what) {
        // A frame is rendered before the meshes are read, so both boxes describe the text now on
        // show and not the one of the previous case.
        renderer.Render(world);
        const Box panel = Drawn(Win(window + "/Cont/Inner"));
        const Box drawn = Drawn(Win(window + "/Cont/" + text));
        EXPECT_GE(drawn.left, panel.left) << what << " starts left of its window";
        EXPECT_LE(drawn.right, panel.right) << what << " runs past its window";
        EXPECT_GE(drawn.bottom, panel.bottom) << what << " runs below its window";
        EXPECT_LE(drawn.top, panel.top) << what << " runs above its window";
    }

    // Brings the scene to the state the tests start from. It returns void because ASSERT_TRUE can
    // only be used in such a function; a failed load leaves Load but not the test that called it.
    void Load() {
        ASSERT_TRUE(world.LoadScene("menu", LoadSceneMode::Single)) << world.lastError();
        Step();
        // The event is queued, not triggered, so the steps after it give the queue time to deliver
        // it before the tournaments are hidden.
        EventManager::Instance()->QueueEvent(ValueUpdateEvent(ValueUpdateEvent::ALL, false));
        Step(2);
        GUIUtils::HideTournaments(false);
        Step();
    }
    GameObject* Win(const std::string& path) const {
        GameObject* o = world.Find("GUIContainer/GUIWindowContainer/" + path);
        // An expectation and not an assertion, as the function returns a value. A wrong path
        // therefore yields null, which TextOf, SpriteOf and Drawn accept.
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    // A text as shown, its wrapped lines joined with spaces.
    static std::string TextOf(GameObject* o) {
        auto* t = o ? o->GetComponent<SpriteText>() : nullptr;
        // The placeholder makes a missing object or component appear as a readable mismatch in the
        // comparison.
        std::string text = t ? t->Text() : "<no text>";
        std::replace(text.begin(), text.end(), '\n', ' ');
        return text;
    }
    static std::string SpriteOf(GameObject* o) {
        auto* s = o ? o->GetComponent<SpriteBase>() : nullptr;
        return s ? s->GetSpriteNameById(s->spriteId()) : std::string("<no sprite>");
    }
    // Asks the window itself: the event carries a callback that the window calls with its answer.
    // The callback writes to a local by reference, so the answer has to come while Trigger runs.
    // No answer, or one that is not a bool, counts as not shown.
    bool Shown(const std::string& window) {
        bool shown = false;
        Trigger(WindowEvent(window, "IsShown", [&shown](const std::any& a) {
            if (const bool* b = std::any_cast<bool>(&a)) shown = *b;
        }));
        return shown;
    }

    // An object with a text, below `parent`.
    GameObject* TextObject(const std::string& name, GameObject* parent) {
        GameObject* o = Make(name, parent);
        o->AddComponent<SpriteText>();
        return o;
    }
    // Adds a component configured with `params` (as the scene data would), then wakes it.
    template <class T>
    T* AddWith(GameObject* o, const nlohmann::json& params) {
        // The object is switched off first so that the component does not wake before Load has
        // given it its fields. The parameters name child objects, so the tests create those
        // children before calling this.
        o->SetActive(false);
        T* c = o->AddComponent<T>();
        c->Load(ComponentParams(params, "test.json", o->name()));
        o->SetActive(true);
        return c;
    }
};

TEST_F(SocialWidgets, TheOutcomeDialogShowsEachCategorysTextAndIcon) {
    Load();
    struct Case {
        const char* category;
        const char* icon;
        const char* text;
    };
    const Case cases[] = {
        {"Connected", "button_ok",
         "Successfully connected to the social network! The game will now sync on all of your devices connected to "
         "it."},
        {"Disconnected", "button_cancel", "Disconnected from the social network"},
        {"NotRegistered", "button_cancel",
         "Your game isn't synced with our server yet. Please go online and wait a few minutes before trying to "
         "connect Marlop Zennik to the social network."},
        {"DisconnectFailed", "button_cancel",
         "Could not disconnect from the social network yet. The game keeps trying while you are online."},
        // An unknown category changes the icon only: the last text stays.
        {"Whatever", "button_cancel",
         "Could not disconnect from the social network yet. The game keeps trying while you are online."},
    };
    // All cases run on one loaded scene and the dialog is not closed between them, so their order
    // matters: "Whatever" expects the text that "DisconnectFailed" left behind.
    for (const Case& c : cases) {
        Queue(WindowEvent("FacebookConnectDialog", "Show", c.category));
        Step(2);
        EXPECT_TRUE(Shown("FacebookConnectDialog")) << c.category;
        EXPECT_EQ(TextOf(Win("FacebookConnectDialog/Cont/Main")), c.text) << c.category;
        EXPECT_EQ(SpriteOf(Win("FacebookConnectDialog/Cont/Icon")), c.icon) << c.category;
        // The network's own name must not appear in the text, although the window and the events
        // carry it.
        EXPECT_EQ(TextOf(Win("FacebookConnectDialog/Cont/Main")).find("Facebook"), std::string::npos);
        ExpectInsideWindow("FacebookConnectDialog", "Main", c.category);
    }
    EXPECT_EQ(TextOf(Win("FacebookConnectDialog/Cont/OK/Label")), "OK");
    Win("FacebookConnectDialog/Cont/OK")->GetComponent<UIItem>()->SimulateClick();
    // Sixty steps leave the window time to close before it is asked whether it is shown.
    Step(60);
    EXPECT_FALSE(Shown("FacebookConnectDialog")) << "its OK button closes it";
}

// The menu flow's offer opens the offer window for its referrer; its connect button closes
// it and asks the social login, which, before the first synchronisation, answers with the
// "NotRegistered" dialog.
TEST_F(SocialWidgets, TheOfferOpensForItsReferrerAndConnectingBeforeASyncSaysNotRegistered) {
    Load();
    Gm().SetLevel(6);
    MobilePrefs::Instance().SetIsUserRegistered(true);
    // This flag decides the end of the test: without a synchronisation the login answers with the
    // dialog and the network receives no call.
    social.server->synchronized = false;
    ASSERT_TRUE(GUIUtils::ShowSocialPopup("LevelDone"));
    Step(2);
    ASSERT_TRUE(Shown("OfferFacebookConnectWindow"));
    GameObject* offer = Win("OfferFacebookConnectWindow");
    // The argument given to ShowSocialPopup has to arrive unchanged in the window component.
    EXPECT_EQ(offer->GetComponent<OfferFacebookConnectWindow>()->referrer, "LevelDone");
    EXPECT_EQ(TextOf(Win("OfferFacebookConnectWindow/Cont/Ribbon/Title")), "Play With Friends!");
    EXPECT_EQ(TextOf(Win("OfferFacebookConnectWindow/Cont/Main")),
              "Want to play with friends and get FREE lives? Connect with the social network and have more fun!");
    EXPECT_EQ(TextOf(Win("OfferFacebookConnectWindow/Cont/Connect/Label")), "Connect");
    ExpectInsideWindow("OfferFacebookConnectWindow", "Main", "the offer's text");

    Win("OfferFacebookConnectWindow/Cont/Connect")->GetComponent<UIItem>()->SimulateClick();
    Step(60);
    // Asserted, because the next line reads the first element. Exactly one request also shows that
    // a single click does not ask twice.
    ASSERT_EQ(requests.Of().size(), 1u);
    EXPECT_EQ(requests.Of()[0].type, FacebookEvent::REGISTER);
    EXPECT_FALSE(Shown("OfferFacebookConnectWindow"));
    EXPECT_TRUE(Shown("FacebookConnectDialog"));
    // rfind with position 0 tests for a prefix: it looks at the start of the text alone and gives
    // 0 or npos.
    EXPECT_EQ(TextOf(Win("FacebookConnectDialog/Cont/Main")).rfind("Your game isn't synced with our server yet.", 0),
              0u);
    EXPECT_TRUE(social.network->calls.empty()) << "no login before a synchronisation";
}

// The second layout: what connecting brings, three sample rows with scores grouped for
// the language, and rays that turn from a "Show" until the "Hide".
TEST_F(SocialWidgets, TheSecondOfferLayoutShowsItsSampleLeaderboardAndTurnsItsRaysWhileShown) {
    for (const int language : {Constants::LANGUAGE_ENGLISH, Constants::LANGUAGE_GERMAN}) {
        // The language is set before the window is built, because the texts are read right after
        // the component wakes.
        T::SetCurrentLanguage(language);
        GameObject* root = Make(OfferFacebookConnectWindow::kName);
        for (const char* name : {"Leaderboard", "Score", "Coins", "Gifts"}) TextObject(name, root);
        GameObject* rays = Make("Rays", root);
        rays->AddComponent<RaysRotationScript>();
        nlohmann::json friends = nlohmann::json::array();
        for (int i = 0; i < 3; ++i) {
            GameObject* row = Make("Friend" + std::to_string(i), root);
            TextObject("Name", row);
            TextObject("Score", row);
            // Each row is configured before the offer wakes, since the offer writes its sample
            // names and scores into the rows.
            AddWith<FacebookFriendItemFake>(row, {{"nameText", "Name"}, {"scoreText", "Score"}});
            friends.push_back("Friend" + std::to_string(i));
        }
        auto* offer = AddWith<OfferFacebookConnect2Window>(root, {{"leaderboardText", "Leaderboard"},
                                                                  {"scoreText", "Score"},
                                                                  {"coinsText", "Coins"},
                                                                  {"giftsText", "Gifts"},
                                                                  {"raysBg", "Rays"},
                                                                  {"friends", friends}});
        // The first set groups thousands with a comma, the second with a space. Row i takes score
        // i, in the order of the friends array.
        const char* scores[2][3] = {{"154,800", "127,400", "97,600"}, {"154 800", "127 400", "97 600"}};
        for (int i = 0; i < 3; ++i) {
            GameObject* row = &root->transform().Find("Friend" + std::to_string(i))->gameObject();
            EXPECT_EQ(TextOf(&row->transform().Find("Score")->gameObject()),
                      scores[language == Constants::LANGUAGE_ENGLISH ? 0 : 1][i])
                << "language " << language << ", row " << i;
        }
        if (language == Constants::LANGUAGE_ENGLISH) {
            EXPECT_EQ(TextOf(&root->transform().Find("Friend0/Name")->gameObject()), "Me!");
            EXPECT_EQ(TextOf(&root->transform().Find("Friend2/Name")->gameObject()), "Friend 2");
            EXPECT_EQ(TextOf(&root->transform().Find("Leaderboard")->gameObject()), "Tournaments");
            EXPECT_EQ(TextOf(&root->transform().Find("Score")->gameObject()), "Challenge your friends");
            EXPECT_EQ(TextOf(&root->transform().Find("Coins")->gameObject()), "Get 20 Diamonds!");
            EXPECT_EQ(TextOf(&root->transform().Find("Gifts")->gameObject()), "Save your progress!");
        }

        const auto angle = [&] { return rays->transform().localEulerAngles().z; };
        Trigger(WindowEvent(OfferFacebookConnectWindow::kName, "Show", "Startup"));
        EXPECT_EQ(offer->referrer, "Startup");
        StepSeconds(7.5f);
        // Half a turn in 7.5 s is 24 degrees a second, so the tolerance of 3 degrees allows for an
        // eighth of a second. The absolute value accepts either direction, and an angle given as
        // 180 or -180.
        EXPECT_NEAR(std::fabs(angle()), 180.0f, 3.0f) << "half a turn in 7.5 s";
        Trigger(WindowEvent(OfferFacebookConnectWindow::kName, "Hide"));
        // Read after the "Hide". Rays still turning at 24 degrees a second would be 72 degrees
        // further on after the next three seconds.
        const float stopped = angle();
        StepSeconds(3);
        EXPECT_FLOAT_EQ(angle(), stopped) << "the rays stop with the offer";
        // The window is removed so that the pass for the next language has no earlier window
        // answering the same events.
        world.Destroy(root);
        Step();
    }
}

TEST_F(SocialWidgets, AConnectButtonSetsTheTextsItHas) {
    // This button names only its connect text. The two other fields stay unset, and waking must
    // cope with that.
    GameObject* bare = Make("Bare");
    GameObject* label = TextObject("Label", bare);
    AddWith<ConnectFacebookButton>(bare, {{"connectText", "Label"}});
    EXPECT_EQ(TextOf(label), "Connect");

    GameObject* full = Make("Full");
    for (const char* name : {"Label", "Earn", "Value"}) TextObject(name, full);
    AddWith<ConnectFacebookButton>(full, {{"connectText", "Label"}, {"earnText", "Earn"}, {"valueText", "Value"}});
    EXPECT_EQ(TextOf(&full->transform().Find("Earn")->gameObject()), "EARN");
    EXPECT_EQ(TextOf(&full->transform().Find("Value")->gameObject()), "20");
}

TEST_F(SocialWidgets, TheInviteRowOpensTheAppInviteWithTheStorePageAndNoPicture) {
    GameObject* row = Make("FacebookFriendItemInvite");
    row->AddComponent<FacebookFriendItemInviteScript>()->InviteFacebook();
    // The recorded call joins the link and the picture with a bar, so nothing after the bar means
    // that no picture was passed.
    EXPECT_EQ(social.network->calls, std::vector<std::string>{"invite:" + GUIUtils::GetAppStoreURL() + "|"});
}

TEST_F(SocialWidgets, TheDesktopFriendPanelHidesItsFriends) {
    GameObject* panel = Make("Panel");
    GameObject* friends = Make("Friends", panel);
    Make("Row", friends);
    AddWith<FacebookFriendsDesktopScript>(panel, {{"facebookFriendsCont", "Friends"}});
    // activeSelf reads the container's own flag, so the panel above it, which AddWith has switched
    // on again, has no part in the result.
    EXPECT_FALSE(friends->activeSelf());
}

}  // namespace
}  // namespace mz
