/*
 * Checks the social login from the script's start to a confirmed log-out. A test prepares the
 * player and the fake network's session, starts the script, and then sends it FacebookEvents or
 * lets real time pass. The script's requests collect in the fake server, which answers only when
 * the test says so, and that makes the state between request and answer visible. What the player
 * would be told is read from the events that a listener on the shared event bus has heard.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Constants.h"
#include "data/GameData.h"
#include "data/GameManager.h"
#include "data/MobilePrefs.h"
#include "engine/GameObject.h"
#include "foundation/EventManager.h"
#include "foundation/FacebookEvent.h"
#include "foundation/IEventListener.h"
#include "foundation/Json.h"
#include "foundation/ValueUpdateEvent.h"
#include "foundation/WindowEvent.h"
#include "net/ActionResponse.h"
#include "services/InitFacebookScript.h"
#include "tests/support/FakeServices.h"
#include "tests/support/SocialFakes.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

using C = Constants;
constexpr int kNow = 1700000000;

// What the bus delivered: windows as "name/verb:category", and the login-state updates.
class Heard : public IEventListener {
public:
    std::vector<std::string> windows;
    int facebookUpdates = 0;
    void HandleEvent(const IEvent& e) override {
        if (const auto* w = e.As<WindowEvent>()) windows.push_back(w->name + "/" + w->action + ":" + w->category);
        if (const auto* v = e.As<ValueUpdateEvent>(); v && v->type == ValueUpdateEvent::FACEBOOK) ++facebookUpdates;
    }
};

// A registered level-2 player; `fbUid` and the network's session as each test says.
class SocialLogin : public ::testing::Test {
protected:
    World world{WorldOptions{.steppedClock = true}};
    test::FixedClock clock{kNow};
    test::StoreSandbox store;
    test::FakeServices services;
    test::SocialFakes social;
    Heard heard;
    // Null until Start has run; the world's object holds the component.
    InitFacebookScript* script = nullptr;

    SocialLogin() {
        GameManager::ResetForTesting();
        MobilePrefs::Instance().SetIsUserRegistered(true);
        // The bus is given a plain pointer to a member, so the destructor has to take it off again
        // before the member is gone.
        EventManager::Instance()->AddListener(&heard, WindowEvent::kEventName);
        EventManager::Instance()->AddListener(&heard, ValueUpdateEvent::kEventName);
    }
    ~SocialLogin() override {
        EventManager::Instance()->RemoveAllListeners(&heard);
        GameManager::ResetForTesting();
    }
    // To be called before Start, because the script acts on the stored social id as soon as it
    // runs. An empty fbUid is a player who never connected.
    void Player(const std::string& fbUid) {
        GameData profile;
        profile.isValid = true;
        profile.userId = 77;
        profile.level = 2;
        profile.fbUid = fbUid;
        GameManager::Instance().Init(profile, {});
    }
    // Steps frames as well, so that what the script does at its start has happened before a test
    // looks.
    void Start() {
        script = world.CreateObject("SocialLogin")->AddComponent<InitFacebookScript>();
        Step();
    }
    void Step(int frames = 2) {
        for (int i = 0; i < frames; ++i) world.Step(test::kFrame);
    }
    // The event is queued and not handled on the spot; the frames after it give the bus and the
    // script time to act.
    void Send(int type) {
        EventManager::Instance()->QueueEvent(FacebookEvent(type));
        Step();
    }
    // The defaults make a plain success. The fields change meaning with the request: an account
    // switch uses the result code, the user id and the token in s1, while a connect carries the
    // friends as JSON in s2.
    static ActionResponse Reply(int intParam1 = 0, std::int64_t longParam1 = 0, std::string s1 = {},
                                std::string s2 = {}) {
        ActionResponse r;
        r.intParam1 = intParam1;
        r.longParam1 = longParam1;
        r.stringParam1 = std::move(s1);
        r.stringParam2 = std::move(s2);
        return r;
    }
};

TEST_F(SocialLogin, AtStartAPlayerWithoutASocialIdSendsNothing) {
    Player("");
    Start();
    EXPECT_TRUE(social.server->sent.empty());
    EXPECT_TRUE(social.network->calls.empty());
}

TEST_F(SocialLogin, AValidStoredSessionSendsItsTokenOnce) {
    Player("100200300");
    social.network->sessionValid = true;
    Start();
    // The list must hold exactly this one code, so a second upload of the token would fail here.
    ASSERT_EQ(social.server->Codes(), std::vector<int>{C::ACTION_FACEBOOK_UPDATE});
    EXPECT_EQ(social.server->sent[0].data.stringParam1, "token-1");
    EXPECT_TRUE(heard.windows.empty()) << "the player is connected: no offer";
}

TEST_F(SocialLogin, AnExpiredSessionReauthorisesOnlyWhenSynchronised) {
    Player("100200300");
    social.server->synchronized = false;
    Start();
    // The old session is dropped and the network set up again, but no log-in is started.
    EXPECT_EQ(social.network->calls, (std::vector<std::string>{"logOut", "initialise"}));
    EXPECT_TRUE(heard.windows.empty()) << "REAUTHORIZE while not synchronised does nothing";
    // Unlike the script's own attempt at the start, a request to register gets a visible answer
    // while the game is not synchronised: the dialog opens with NotRegistered.
    Send(FacebookEvent::REGISTER);
    EXPECT_EQ(heard.windows,
              (std::vector<std::string>{"FacebookConnectDialog/Show:NotRegistered", "SettingsWindow/Hide:"}));
}

TEST_F(SocialLogin, AConnectLogsInSendsTheTokenAndSaysConnected) {
    Player("");
    Start();
    Send(FacebookEvent::REGISTER);
    EXPECT_EQ(social.network->calls, std::vector<std::string>{"logIn:user_friends;email;"});
    // The token goes to the server as soon as the session opens. The windows are checked only
    // after the server's answer below.
    social.network->OpenSession();
    ASSERT_EQ(social.server->Codes(), std::vector<int>{C::ACTION_FACEBOOK_UPDATE});
    // One friend in the answer becomes the one friend in the game manager.
    social.server->Answer(Reply(0, 0, "", R"([{"userId": 5, "fbUid": "55", "name": "Ann"}])"));
    Step();
    EXPECT_EQ(heard.windows,
              (std::vector<std::string>{"FacebookConnectDialog/Show:Connected", "SettingsWindow/Hide:"}));
    EXPECT_EQ(GameManager::Instance().Friends().size(), 1u);
    EXPECT_EQ(social.server->calls, std::vector<std::string>{"refreshMessages"});
}

// The desktop's path: the login fails, only the login state is announced.
TEST_F(SocialLogin, AFailedLoginOnlyAnnouncesTheLoginState) {
    Player("");
    Start();
    Send(FacebookEvent::REGISTER);
    social.network->FailLogin();
    Step();
    EXPECT_EQ(heard.facebookUpdates, 1);
    EXPECT_TRUE(heard.windows.empty());
    EXPECT_TRUE(social.server->sent.empty());
}

// An account switch needs the other account's positive id and its token; anything less
// is ignored and the stored credentials stay.
TEST_F(SocialLogin, AnAccountSwitchNeedsAUserIdAndAToken) {
    struct Case {
        std::int64_t id;
        const char* token;
        bool switches;
    };
    // All four answers carry the same result code, so only the id and the token decide. The pair
    // 55 with an empty token shows that a good id alone is not enough.
    const Case cases[] = {{55, "auth-55", true}, {0, "auth", false}, {-3, "auth", false}, {55, "", false}};
    Player("100200300");
    social.network->sessionValid = true;
    Start();
    for (const Case& c : cases) {
        // Set back for each case, because the first one replaces both credentials and the later
        // ones must show them unchanged.
        MobilePrefs::Instance().SetUserId(77);
        MobilePrefs::Instance().SetAuthHash("auth-77");
        // Drops the token upload from the start and what the previous case left, so the count
        // below is this event's single request.
        social.server->sent.clear();
        social.server->calls.clear();
        Send(FacebookEvent::CHECK_EXISTING);
        ASSERT_EQ(social.server->sent.size(), 1u);
        social.server->Answer(Reply(C::RESULT_RESYNCHRONIZE, c.id, c.token));
        EXPECT_EQ(MobilePrefs::Instance().UserId(), c.switches ? c.id : 77) << c.id << c.token;
        EXPECT_EQ(MobilePrefs::Instance().AuthHash(), c.switches ? c.token : "auth-77");
        // After a switch the old account's history is cleared before the new one is synchronised;
        // when the answer is ignored, neither is called.
        const std::vector<std::string> expected =
            c.switches ? std::vector<std::string>{"clearHistory:new", "synchronize"} : std::vector<std::string>{};
        EXPECT_EQ(social.server->calls, expected);
    }
}

// Every 1800 s of real time the friends' ids go up; only a list under "data" counts.
TEST_F(SocialLogin, TheFriendUploadTakesTheIdsOfAWellShapedGraphResult) {
    // No value in uploaded means that nothing is sent. An empty list is different: a player
    // without friends still sends an upload with no ids.
    struct Case {
        const char* name;
        std::optional<std::string> error;
        const char* result;
        std::optional<std::vector<std::string>> uploaded;
    };
    // The error case comes with a perfectly good list, so it is the error alone that stops the
    // upload. In the first case three entries give two ids, as the one without an id is left out.
    const Case cases[] = {
        {"three, one without id",
         {},
         R"({"data": [{"id": "1"}, {"name": "x"}, {"id": "3"}]})",
         std::vector<std::string>{"1", "3"}},
        {"empty data", {}, R"({"data": []})", std::vector<std::string>{}},
        {"an error", std::string("offline"), R"({"data": [{"id": "1"}]})", std::nullopt},
        {"not an object", {}, R"([1, 2])", std::nullopt},
        {"data not a list", {}, R"({"data": {"id": "1"}})", std::nullopt},
    };
    Player("100200300");
    social.network->sessionValid = true;
    Start();
    for (const Case& c : cases) {
        social.server->sent.clear();
        social.network->graphs.clear();
        // One second past the interval. Only the real-time clock jumps; the script notices in the
        // frames stepped next.
        world.AdvanceRealTime(InitFacebookScript::REFRESH_FRIENDS_INTERVAL + 1);
        Step();
        ASSERT_EQ(social.network->graphs.size(), 1u) << c.name;
        // Plays the network's answer by calling the callback that the script passed along with its
        // graph request.
        social.network->graphs[0](c.error, Json::Deserialize(c.result));
        if (!c.uploaded) {
            EXPECT_TRUE(social.server->sent.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(social.server->Codes(), std::vector<int>{C::ACTION_FRIENDS_UPDATE}) << c.name;
        EXPECT_EQ(social.server->sent[0].data.strList, *c.uploaded) << c.name;
    }
}

// Disconnected is said only once the server confirmed; a lost log-out is sent again
// until it is, and the player hears once that it has not gone through yet.
TEST_F(SocialLogin, ALogOutIsConfirmedBeforeItIsAnnouncedAndResentUntilItIs) {
    Player("100200300");
    social.network->sessionValid = true;
    Start();
    social.server->sent.clear();
    Send(FacebookEvent::LOG_OUT);
    EXPECT_EQ(social.server->Codes(), std::vector<int>{C::ACTION_FACEBOOK_LOG_OUT});
    // The social id is gone from the game at once, while the player is told only after the server
    // has answered.
    EXPECT_EQ(GameManager::Instance().Fbuid(), "");
    EXPECT_TRUE(heard.windows.empty()) << "nothing said before the server answered";
    // The first wait runs out without an answer: the request goes out a second time, and the
    // failure is announced.
    world.AdvanceRealTime(InitFacebookScript::LOG_OUT_RETRY + 1);
    Step();
    EXPECT_EQ(heard.windows,
              (std::vector<std::string>{"FacebookConnectDialog/Show:DisconnectFailed", "SettingsWindow/Hide:"}));
    EXPECT_EQ(social.server->Codes(), (std::vector<int>{C::ACTION_FACEBOOK_LOG_OUT, C::ACTION_FACEBOOK_LOG_OUT}));
    world.AdvanceRealTime(InitFacebookScript::LOG_OUT_RETRY + 1);
    Step();
    EXPECT_EQ(social.server->sent.size(), 3u) << "sent again";
    EXPECT_EQ(heard.windows.size(), 2u) << "the failure is told once";
    heard.windows.clear();
    // Two of the three waiting requests are answered, as can happen when a late answer and that of
    // a resend both arrive. The player must still hear of the log-out once.
    social.server->Answer(Reply());
    social.server->Answer(Reply());
    Step();
    EXPECT_EQ(heard.windows,
              (std::vector<std::string>{"FacebookConnectDialog/Show:Disconnected", "SettingsWindow/Hide:"}));
    EXPECT_FALSE(script->logOutPending());
    world.AdvanceRealTime(InitFacebookScript::LOG_OUT_RETRY + 1);
    Step();
    // Three were sent and two answered, so one is left over; a further resend would make it two.
    EXPECT_EQ(social.server->sent.size(), 1u) << "confirmed: no more resends";
}

TEST_F(SocialLogin, AtMostFiftyRecipientsAreKept) {
    // One count above the limit, one exactly on it and one below.
    for (std::size_t n : {60u, 50u, 3u}) {
        std::vector<std::string> ids;
        for (std::size_t i = 0; i < n; ++i) ids.push_back("u" + std::to_string(i));
        // Shortens the list it is given and returns the remaining ids joined by commas, so ids
        // afterwards holds what was kept. Three ids give "u0,u1,u2".
        const std::string joined = InitFacebookScript::filterRecipients(ids);
        EXPECT_EQ(ids.size(), std::min<std::size_t>(n, 50));
        std::string expected;
        for (const auto& id : ids) expected += (expected.empty() ? "" : ",") + id;
        EXPECT_EQ(joined, expected);
    }
}

}  // namespace
}  // namespace mz
