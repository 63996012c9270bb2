/*
 * Checks which local notifications are planned, for what moment, and what is remembered about
 * them. The planning tests drive the manager component directly or through the world's focus and
 * pause events, then compare two records of one plan: the fake device holds seconds from now, the
 * stored list holds absolute times. Both agree only because the clock stands still at kNow. The
 * device and the player's record are reached through static calls, so the fixture puts them in
 * place before it creates the component and resets them when a test ends.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "data/GameManager.h"
#include "data/MobilePrefs.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "services/NotificationMgr.h"
#include "tests/support/EnvOverride.h"
#include "tests/support/FakeServices.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

// 2023-11-14 22:13:20 UTC: 23:13:20 in Berlin.
constexpr int kNow = 1700000000;

// Stands in for the phone's notification tray. Scheduling appends and clearing empties the list,
// so a plan made twice without a clear in between shows up as ten entries instead of five.
class FakeDevice : public ILocalNotifications {
public:
    struct Scheduled {
        int seconds;
        std::string title, body;
        int id;
    };
    std::vector<Scheduled> scheduled;
    int clears = 0;
    // No value means the device cannot say what it delivered, which is different from an empty
    // set, where it says that nothing was delivered.
    std::optional<std::set<int>> delivered;
    void ScheduleLocalNotification(int seconds, const std::string& title, const std::string& body, int id) override {
        scheduled.push_back({seconds, title, body, id});
    }
    void ClearAllNotifications() override {
        ++clears;
        scheduled.clear();
    }
    std::optional<std::set<int>> DeliveredIds() override { return delivered; }
};

class NotificationPlan : public ::testing::Test {
protected:
    // Declared first, so the zone is set before the other members are built and is given back
    // after they are gone.
    test::EnvOverride tz{"TZ", "Europe/Berlin"};
    World world{WorldOptions{.steppedClock = true}};
    test::FixedClock clock{kNow};
    test::StoreSandbox store;
    test::FakeServices services;
    std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();
    NotificationMgr* mgr = nullptr;

    NotificationPlan() {
        // The C library may still hold the zone it read earlier; this makes it read TZ again, now
        // that the member above has changed it.
        tzset();
        Random::InitState(3);
        GameManager::ResetForTesting();
        NotificationMgr::SetDevice(device);
        Player(1, 1);
        // Comes last because the component should find the device and the player already there.
        mgr = world.CreateObject("NotificationMgr")->AddComponent<NotificationMgr>();
    }
    ~NotificationPlan() override {
        // The static holder would otherwise keep this test's device alive and pass it on to the
        // next test.
        NotificationMgr::SetDevice(nullptr);
        GameManager::ResetForTesting();
    }
    // Replaces the whole profile. Lives equal maxLives, so no refill is pending, and one session
    // is few enough for the new player's greeting.
    void Player(int level, int sessions) {
        GameData profile;
        profile.isValid = true;
        profile.userId = 77;
        profile.level = level;
        profile.lives = 5;
        profile.maxLives = 5;
        profile.stats.sessions = sessions;
        profile.settings.notifications = true;
        GameManager::Instance().Init(profile, {});
    }
    // getTrackingId gives the index of the fact a text matches, or -1 for a text that is no fact.
    static bool IsFact(const std::string& text) { return NotificationMgr::getTrackingId(text) >= 0; }
};

// Nothing between 23:00 and 08:59 local time.
TEST_F(NotificationPlan, QuietHoursMoveToNineInTheMorning) {
    // Both numbers are seconds from kNow. From 23:13:20 to 09:00 is 9 h 46 min 40 s, or 35200 s,
    // the figure behind each moved time; 23:10 tomorrow is 200 s short of a full day and so lands
    // at 86400 + 35200.
    struct Case {
        const char* due;  // local time of the unmoved moment
        int seconds;
        int moved;
    };
    const Case cases[] = {
        {"23:10 tomorrow", 86400 - 200, 86400 + 35200},  // to 09:00 the day after tomorrow
        {"05:00 tomorrow", 20800, 35200},                // to 09:00 the same day
        {"22:59 tomorrow", 86400 - 860, 86400 - 860},    // stays
        {"09:00 tomorrow", 35200, 35200},
        {"23:13 now", 0, 35200},
    };
    for (const Case& c : cases) EXPECT_EQ(NotificationMgr::QuietHoursMoved(c.seconds), c.moved) << c.due;
}

TEST_F(NotificationPlan, FullLivesPlanFiveNotificationsFromIdOneOnDayTwo) {
    mgr->InitNotificationsFromSettings();
    const auto& stored = MobilePrefs::Instance().LocalNotifications();
    ASSERT_EQ(device->scheduled.size(), 5u);
    std::vector<int> ids, days;
    for (const auto& s : device->scheduled) {
        ids.push_back(s.id);
        // Adding half a day rounds to the nearest day. A move to the morning adds 35200 s, less
        // than half a day, so a notification due in two days and moved still counts as 2: (172800
        // + 35200 + 43200) / 86400.
        days.push_back((s.seconds + 43200) / 86400);
        EXPECT_EQ(s.title, "Marlop Zennik");
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(days, (std::vector<int>{2, 5, 10, 30, 90}));
    ASSERT_EQ(stored.size(), 5u);
    EXPECT_EQ(stored[0].time, kNow + device->scheduled[0].seconds) << "stored with absolute times";
}

// Fewer than three sessions: a greeting on day two; an empty tip pool leaves facts.
TEST_F(NotificationPlan, ANewPlayerGetsAGreetingThenFacts) {
    // The greeting may be either of two texts, so several rounds are planned. Each round clears
    // first, or the device would hold the plans of earlier rounds as well.
    for (int round = 0; round < 5; ++round) {
        device->scheduled.clear();
        mgr->ClearAllNotifications();
        mgr->InitNotificationsFromSettings();
        ASSERT_EQ(device->scheduled.size(), 5u);
        const std::string day2 = *MobilePrefs::Instance().LocalNotifications()[0].body;
        EXPECT_TRUE(day2 == "🦀 The marlops are ready!" || day2 == "Let's rock today's tournament! 🦀") << day2;
        for (std::size_t i = 1; i < 5; ++i) EXPECT_TRUE(IsFact(device->scheduled[i].body)) << device->scheduled[i].body;
    }
}

TEST_F(NotificationPlan, AllFactsShownStartOver) {
    // Marks eight facts, 0 to 7, as shown. The list is empty after planning, which also shows that
    // planning a fact does not yet record it as shown.
    MobilePrefs::Instance().SetRandomFactIds({0, 1, 2, 3, 4, 5, 6, 7});
    mgr->InitNotificationsFromSettings();
    EXPECT_TRUE(MobilePrefs::Instance().RandomFactIds().empty());
    EXPECT_EQ(device->scheduled.size(), 5u);
}

TEST_F(NotificationPlan, NothingIsPlannedWithTheSettingOff) {
    GameDataSettings off = GameManager::Instance().Settings();
    off.notifications = false;
    GameManager::Instance().SetSettings(off);
    mgr->InitNotificationsFromSettings();
    EXPECT_TRUE(device->scheduled.empty());
    EXPECT_TRUE(MobilePrefs::Instance().LocalNotifications().empty());
}

// A fact counts as shown once: by its time where the device cannot tell, else only when
// the device delivered it.
TEST_F(NotificationPlan, AShownFactIsRecordedOnceAndOnlyWhenDelivered) {
    // Id 2 carries this fact with one more character and must still be recognised as fact 3,
    // without a second entry. By time, ids 1 to 3 are past and give {3, 5}; by delivery, ids 3 and
    // 4 give {5, 6}, even though id 4 is not due for another 100 s.
    const std::string fact = NotificationMgr::Facts()[3];
    for (bool deviceTells : {false, true}) {
        SCOPED_TRACE(deviceTells);
        MobilePrefs::Instance().SetRandomFactIds({});
        MobilePrefs::Instance().SetLocalNotifications({{kNow - 10, fact, 1},
                                                       {kNow - 5, fact + "!", 2},
                                                       {kNow - 5, NotificationMgr::Facts()[5], 3},
                                                       {kNow + 100, NotificationMgr::Facts()[6], 4}});
        device->delivered = deviceTells ? std::optional<std::set<int>>(std::set<int>{3, 4}) : std::nullopt;
        mgr->ClearAllNotifications();
        const std::vector<int> expected = deviceTells ? std::vector<int>{5, 6} : std::vector<int>{3, 5};
        EXPECT_EQ(MobilePrefs::Instance().RandomFactIds(), expected);
        EXPECT_TRUE(MobilePrefs::Instance().LocalNotifications().empty());
    }
}

TEST_F(NotificationPlan, TheEditDistanceCountsUtf16UnitsAndTranspositions) {
    struct Case {
        const char* a;
        const char* b;
        int distance;
    };
    // The pair "ca" and "abc" fixes the kind of distance: a swap may not be combined with an
    // insertion between the swapped letters, which would give 2, so the answer is 3.
    const Case cases[] = {
        {"abc", "abc", 0}, {"abc", "acb", 1}, {"abc", "ab", 1},
        {"", "abc", 3},    {"🐙x", "x", 2},  // the octopus is two UTF-16 units
        {"ca", "abc", 3},
    };
    for (const Case& c : cases) EXPECT_EQ(NotificationMgr::editDistance(c.a, c.b), c.distance) << c.a << "|" << c.b;
    // Three extra characters are still close enough to be matched to the fact.
    EXPECT_EQ(NotificationMgr::getTrackingId(NotificationMgr::Facts()[2] + "..."), 2);
    EXPECT_EQ(NotificationMgr::getTrackingId("something else entirely"), -1);
}

TEST_F(NotificationPlan, GoingToTheBackgroundPlansAndComingBackClears) {
    world.ApplicationFocus(false);
    world.ApplicationPause(true);
    EXPECT_EQ(device->scheduled.size(), 5u) << "one plan for both";
    // Taken after the plan was made, so that clears done while planning do not count towards the
    // one expected on return.
    const int clears = device->clears;
    world.ApplicationFocus(true);
    EXPECT_EQ(device->clears, clears + 1);
    EXPECT_TRUE(MobilePrefs::Instance().LocalNotifications().empty());
}

// A window's first events can come before the start-up has read the player's record:
// nothing is planned then, and no player is made (and stored) of the defaults.
TEST_F(NotificationPlan, TheWindowsFirstEventsBeforeTheRecordPlanNothing) {
    // Undoes the player the fixture made, which leaves the component running without a record.
    GameManager::ResetForTesting();
    world.ApplicationFocus(false);
    world.ApplicationPause(true);
    world.Quit();
    EXPECT_TRUE(device->scheduled.empty());
    EXPECT_FALSE(GameManager::HasRecord());
    EXPECT_TRUE(MobilePrefs::Instance().LocalNotifications().empty());
}

}  // namespace
}  // namespace mz
