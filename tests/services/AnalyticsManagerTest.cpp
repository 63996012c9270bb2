/*
 * Drives the real analytics manager through the service hook and reads back the actions it leaves
 * on a recording connection. The fixture first gives the game a player profile, then calls
 * EnsureStarted, which counts a session, and then sends events. Wall time moves when a test sets
 * the clock, and the manager notices the change on the next stepped frame. Each expected event is
 * checked as four strings: name, parameters, session id and context. Tests of sent events skip in
 * a debug build, and one test runs there instead to check the silence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ActionData.h"
#include "data/BuildInfo.h"
#include "data/Constants.h"
#include "data/GameData.h"
#include "data/GameManager.h"
#include "data/MobilePrefs.h"
#include "data/ServiceHooks.h"
#include "services/AnalyticsManager.h"
#include "services/ServicesComponents.h"
#include "tests/support/FakeServices.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

using C = Constants;
// All ages and session gaps below are offsets from this fixed moment in Unix seconds, so no result
// depends on the real date.
constexpr int kNow = 1700000000;

// A registered level-2 player with a server-issued id, registered today, on its third
// session once the manager has started; the analytics hook is the real one over the
// recording connection.
class Analytics : public ::testing::Test {
protected:
    World world{WorldOptions{.steppedClock = true}};
    test::FixedClock clock{kNow};
    test::StoreSandbox store;
    test::FakeServices services;

    // The members above are constructed before this body runs, so the recording services already
    // exist when InstallServices puts the real analytics hook in place. The game manager is reset
    // first because it is a singleton that outlives a single test.
    Analytics() {
        GameManager::ResetForTesting();
        InstallServices();
    }
    // This body runs before the members are destroyed, so the analytics hook is dropped while the
    // world, the clock and the fake connection still exist.
    ~Analytics() override {
        ServiceHooks::SetAnalytics(nullptr);
        GameManager::ResetForTesting();
    }

    // Replaces the whole profile, so call it before EnsureStarted: the session start adds one to
    // the count given here. With the default of 2, events then carry session number 3.
    void Player(std::int64_t id, bool registered, int sessions = 2) {
        MobilePrefs::Instance().SetIsUserRegistered(registered);
        GameData profile;
        profile.isValid = true;
        profile.userId = id;
        profile.level = 2;
        // One hour is less than a full day, which is why the context reports 0 days after
        // registration.
        profile.registeredTime = kNow - 3600;
        profile.stats.sessions = sessions;
        GameManager::Instance().Init(profile, {});
    }
    // Filters the queue down to analytics events, so other queued actions don't disturb the
    // counts. The result holds copies, so it stays usable after the queue is cleared.
    std::vector<ActionData> Sent() const {
        std::vector<ActionData> sent;
        for (const ActionData& a : services.connection->queued)
            if (a.action == C::ACTION_ANALYTICS_EVENT) sent.push_back(a);
        return sent;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const ActionData& a : Sent()) names.push_back(a.stringParam1);
        return names;
    }
    // Reads the count from the player's stats rather than from the events, so it also works for
    // players whose events are not sent.
    int Sessions() { return GameManager::Instance().Stats().sessions; }
    // Runs frames so that the manager can look at the clock. A session's end is not reached by
    // stepping here; the tests move the wall time with clock.Set and then step.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(test::kFrame);
    }
};

// The session start raises the stored count from 2 to 3 before its own event is built, so
// SessionStart and the later TutorialDone both say 3. Both must also carry the same session id,
// which ties a session's events together.
TEST_F(Analytics, TheFirstUseStartsTheFirstSessionAndTheEventCarriesItsContext) {
    if (BuildInfo::IS_DEBUG) GTEST_SKIP() << "a debug build sends no analytics";
    Player(77, true);
    ServiceHooks::Analytics().EnsureStarted();
    ServiceHooks::Analytics().TutorialDone(4);
    const std::vector<ActionData> sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].stringParam1, "SessionStart");
    EXPECT_EQ(sent[0].stringParam2, R"({"isFirst":"true","session_num":"3","level":"2"})");
    EXPECT_EQ(sent[1].stringParam1, "TutorialDone");
    EXPECT_EQ(sent[1].stringParam2, R"({"id":"4","session_num":"3","level":"2"})");
    // Here the numbers are bare JSON numbers, while the event parameters above write them as
    // strings.
    EXPECT_EQ(sent[1].stringParam4, R"({"variant":2,"platform":2,"daysAfterRegistration":0,"sessionNum":3})");
    ASSERT_NE(AnalyticsManager::Instance(), nullptr);
    const std::string session = AnalyticsManager::Instance()->sessionId();
    EXPECT_EQ(session.size(), 32u);
    EXPECT_EQ(sent[0].stringParam3, session);
    EXPECT_EQ(sent[1].stringParam3, session);
    EXPECT_EQ(Sessions(), 3);
}

// Every sender's fields, in their order, with the two common ones after them.
TEST_F(Analytics, EverySenderBuildsItsEventsFieldsInOrder) {
    if (BuildInfo::IS_DEBUG) GTEST_SKIP() << "a debug build sends no analytics";
    Player(77, true);
    IAnalyticsService& a = ServiceHooks::Analytics();
    a.EnsureStarted();
    // Drops the SessionStart event that EnsureStarted has just queued, so that it isn't mistaken
    // for a case's own event.
    services.connection->queued.clear();
    struct Case {
        // A plain function pointer suffices because the lambdas capture nothing; the service
        // arrives as their argument.
        void (*send)(IAnalyticsService&);
        const char* name;
        const char* parameters;
    };
    // clang-format off
    const Case cases[] = {
        {[](IAnalyticsService& s) { s.SendEvent("BottomRateGood"); }, "BottomRateGood", R"({"session_num":"3","level":"2"})"},
        {[](IAnalyticsService& s) { s.SendEventReferrer("LivesBought", "Hub"); }, "LivesBought", R"({"ref":"Hub","session_num":"3","level":"2"})"},
        {[](IAnalyticsService& s) { s.SendEventParameter("LevelQuit", 17); }, "LevelQuit", R"({"param":"17","session_num":"3","level":"2"})"},
        {[](IAnalyticsService& s) { s.CoinsSpent("Powerup", 300); }, "CoinsSpent", R"({"type":"Powerup","amount":"300","session_num":"3","level":"2"})"},
        {[](IAnalyticsService& s) { s.GemsSpent("lives", 9); }, "GemsSpent", R"({"type":"lives","amount":"9","session_num":"3","level":"2"})"},
        {[](IAnalyticsService& s) { s.PowerupBought("bomb"); }, "PowerupBought", R"({"id":"bomb","session_num":"3","level":"2"})"},
        {[](IAnalyticsService& s) { s.PowerupUsed("bomb"); }, "PowerupUsed", R"({"powerupId":"bomb","session_num":"3","level":"2"})"},
        {[](IAnalyticsService& s) { s.LevelUp(3); }, "LevelUp", R"({"id":"3","session_num":"3","level":"2"})"},
        {[](IAnalyticsService& s) { s.GameStarted(C::GAME_TYPE_DAILY, 20001, 5, 2); }, "GameStarted",
         R"({"type":"DailyTournament","levelId":"20001","gameNumber":"5","powerups":"2","session_num":"3","level":"2"})"},
        {[](IAnalyticsService& s) { s.GameStarted(C::GAME_TYPE_TEAM, 7, 1, 0); }, "GameStarted",
         R"({"type":"Challenge","levelId":"7","gameNumber":"1","powerups":"0","session_num":"3","level":"2"})"},
        {[](IAnalyticsService& s) { s.GameFinished(C::GAME_TYPE_TUTORIAL, 1, 2, 0, 1234); }, "GameFinished",
         R"({"type":"Challenge","levelId":"1","gameNumber":"2","powerups":"0","score":"1234","session_num":"3","level":"2"})"},
        // An own "level" is the player level, kept where the event put it.
        {[](IAnalyticsService& s) { s.SendEventImpl("X", {{"level", "99"}, {"a", "b"}}); }, "X", R"({"level":"2","a":"b","session_num":"3"})"},
    };
    // clang-format on
    for (const Case& c : cases) {
        services.connection->queued.clear();
        c.send(a);
        const std::vector<ActionData> sent = Sent();
        // Stops the test on a wrong count, because the lines below index the first element.
        ASSERT_EQ(sent.size(), 1u) << c.name;
        EXPECT_EQ(sent[0].stringParam1, c.name);
        EXPECT_EQ(sent[0].stringParam2, c.parameters) << c.name;
    }
}

// Unregistered and generated players send nothing; their sessions are counted all the same.
TEST_F(Analytics, DisabledPlayersSendNothingButCountSessions) {
    struct Case {
        const char* name;
        std::int64_t id;
        bool registered;
    };
    const Case cases[] = {
        {"unregistered", 0, false},
        {"generated id", C::TOURNAMENT_GENERATE_USER_ID_FROM, true},
        {"unregistered with an id", 77, false},
    };
    for (const Case& c : cases) {
        // Every case expects EnsureStarted to take the count from 0 to 1 again, so each gets a
        // world of its own. This world must be stepped directly: the fixture's Step would advance
        // the fixture's world instead.
        World fresh{WorldOptions{.steppedClock = true}};
        // The previous case left the clock at 1802 s past the start, so it has to go back before
        // the next player begins.
        clock.Set(kNow);
        services.connection->queued.clear();
        Player(c.id, c.registered, 0);
        ServiceHooks::Analytics().EnsureStarted();
        ServiceHooks::Analytics().TutorialDone(1);
        EXPECT_TRUE(Sent().empty()) << c.name;
        EXPECT_EQ(Sessions(), 1) << c.name;
        // The limit is exclusive: exactly 900 s after the start keeps the session, and one second
        // more begins the next.
        clock.Set(kNow + 900);
        fresh.Step(test::kFrame);
        EXPECT_EQ(Sessions(), 1) << c.name << ": 900 s is not yet a new session";
        clock.Set(kNow + 901);
        fresh.Step(test::kFrame);
        EXPECT_EQ(Sessions(), 2) << c.name;
        // The second session began at 901 s, so 1802 s is another 901 s later and again just over
        // the limit.
        clock.Set(kNow + 1802);
        fresh.Step(test::kFrame);
        EXPECT_EQ(Sessions(), 3) << c.name << ": only session starts push the moment back";
        EXPECT_TRUE(Sent().empty()) << c.name;
    }
}

// A debug build sends no analytics (a developer's events are no player's): what is sent
// is checked in the release build, the silence in the debug one.
TEST_F(Analytics, ADebugBuildSendsNothingButCountsSessions) {
    // The mirror image of the other tests' skip: the same calls are made, but only the session
    // count may change, from 2 to 3.
    if (!BuildInfo::IS_DEBUG) GTEST_SKIP() << "a release build sends";
    Player(77, true);
    ServiceHooks::Analytics().EnsureStarted();
    ServiceHooks::Analytics().TutorialDone(4);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Sessions(), 3);
}

// Events push the session's end back; 20 minutes away start a new one with a new id.
TEST_F(Analytics, ASessionEndsAfterNineHundredSecondsWithoutAnEvent) {
    if (BuildInfo::IS_DEBUG) GTEST_SKIP() << "a debug build sends no analytics";
    Player(77, true);
    ServiceHooks::Analytics().EnsureStarted();
    const std::string first = AnalyticsManager::Instance()->sessionId();
    // Still within the first session, so this event moves the reference moment from 0 s to 800 s.
    clock.Set(kNow + 800);
    ServiceHooks::Analytics().SendEvent("ModalRateGood");
    // 1600 s is 800 s after the last event, which is under the limit. Counted from the session's
    // start it would be over, so a third event here would mean that events don't extend the
    // session.
    clock.Set(kNow + 1600);
    Step();
    EXPECT_EQ(Names(), (std::vector<std::string>{"SessionStart", "ModalRateGood"})) << "800 s after the last event";
    // This is 2000 s after the start and 1200 s after the last event, past the 900 s limit, so the
    // next frame starts a session.
    clock.Set(kNow + 800 + 20 * 60);
    Step();
    const std::vector<ActionData> sent = Sent();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2].stringParam1, "SessionStart");
    EXPECT_EQ(sent[2].stringParam2, R"({"isFirst":"false","session_num":"4","level":"2"})");
    EXPECT_NE(sent[2].stringParam3, first);
    EXPECT_EQ(Sessions(), 4);
    // The new session resets the reference moment, so further frames at the same clock time must
    // not start another one.
    Step(3);
    EXPECT_EQ(Sent().size(), 3u) << "one new session";
}

// Days are whole 86400 s periods rounded down: 86399 s gives 0, and three days plus 5 s gives 3. A
// registration 366 days ago is reported as -1, the same as an unknown one.
TEST_F(Analytics, ContextCountsDaysSinceRegistrationAndMinusOneWhenUnknown) {
    if (BuildInfo::IS_DEBUG) GTEST_SKIP() << "a debug build sends no analytics";
    Player(77, true);
    ServiceHooks::Analytics().EnsureStarted();
    struct Case {
        int registeredAgo;  // s, or -1 for unknown
        int days;
    };
    const Case cases[] = {{0, 0}, {86399, 0}, {86400 * 3 + 5, 3}, {86400 * 366, -1}, {-1, -1}};
    for (const Case& c : cases) {
        GameData profile;
        profile.isValid = true;
        profile.userId = 77;
        profile.level = 2;
        // A registration time of 0 stands for unknown; without this branch the -1 marker would
        // become a moment one second in the future.
        profile.registeredTime = c.registeredAgo < 0 ? 0 : kNow - c.registeredAgo;
        // Init replaces the stats as well, so the count of the session already running is given
        // again. No new session starts in this loop, and the context must keep saying 3.
        profile.stats.sessions = 3;
        GameManager::Instance().Init(profile, {});
        services.connection->queued.clear();
        ServiceHooks::Analytics().SendEvent("X");
        ASSERT_EQ(Sent().size(), 1u);
        EXPECT_EQ(Sent()[0].stringParam4, "{\"variant\":2,\"platform\":2,\"daysAfterRegistration\":" +
                                              std::to_string(c.days) + ",\"sessionNum\":3}")
            << c.registeredAgo;
    }
}

}  // namespace
}  // namespace mz
