/*
 * Checks how achievements and scores travel from the router through a manager to a games platform,
 * in a Google and an Amazon variant. A fake platform records each request as a line of text and
 * signs nobody in by itself. The tests play the service's part by calling the listener, then
 * compare the recorded lines, whose order counts. Besides the mapping of keys, they cover what
 * happens to operations requested before the player is signed in and how failed sign-ins affect
 * the stored wish to sign in.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/MobilePrefs.h"
#include "services/AchievementsMgr.h"
#include "services/GPSMgr.h"
#include "services/GameCircleMgr.h"
#include "tests/support/FakeServices.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

// A games service that signs in only when the test answers; every call recorded.
class FakeGamesPlatform : public IGamesPlatform {
public:
    // Null until a manager has registered itself, so a test must build one before it answers as
    // the service.
    Listener* listener = nullptr;
    bool signedIn = false;
    std::vector<std::string> calls;

    void SetListener(Listener* l) override { listener = l; }
    bool IsSignedIn() override { return signedIn; }
    // Records the request and leaves the player signed out, as a real service does while its
    // answer is pending.
    void SignIn(bool silent) override { calls.push_back(silent ? "signIn:silent" : "signIn:interactive"); }
    void SignOut() override { calls.emplace_back("signOut"); }
    void Initialise(bool, bool, bool) override { calls.emplace_back("initialise"); }
    void ShowSignInPage() override { calls.emplace_back("signInPage"); }
    void ShowAchievements() override { calls.emplace_back("achievements"); }
    void ShowLeaderboards() override { calls.emplace_back("leaderboards"); }
    void UnlockAchievement(const std::string& id) override { calls.push_back("unlock:" + id); }
    void ReportProgress(const std::string& id, float percent) override {
        char text[32];
        // One decimal keeps the expected text exact: 37 of 500 reads 7.4.
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(percent));
        calls.push_back("progress:" + id + "=" + text);
    }
    void SubmitScore(const std::string& id, std::int64_t score) override {
        calls.push_back("score:" + id + "=" + std::to_string(score));
    }
    // The service signs the player in and says so.
    void SucceedSignIn() {
        // The flag is set before the listener is told, so a manager that asks during the callback
        // already sees a signed-in player.
        signedIn = true;
        listener->OnSignInSucceeded("ok");
    }
    // Hands over the calls and leaves the list empty, so each check covers just what happened
    // since the previous one.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

class GamesService : public ::testing::Test {
protected:
    World world{WorldOptions{.steppedClock = true}};
    test::StoreSandbox store;
    std::shared_ptr<FakeGamesPlatform> platform = std::make_shared<FakeGamesPlatform>();

    AchievementsMgr::Mapping Achievements() {
        // The list mixes spaces round the names, an entry without an equals sign and one with an
        // empty key; the good entries must still map, as G10 and G100 show below.
        return AchievementsMgr::ParseMapping("powerups_10=G10, powerups_100 = G100,powerups_1000=G1000,broken,=x");
    }
};

// Every change of the power-up count reports its three keys: unlocked only at the goal.
TEST_F(GamesService, TheGoogleBuildUnlocksAMappedKeyOnlyAtItsGoal) {
    platform->signedIn = true;
    auto gps = std::make_shared<GPSMgr>(platform);
    AchievementsMgr router(false, gps, nullptr, Achievements(), AchievementsMgr::ParseMapping("leaderboard_daily=LB"));
    struct Case {
        int count;
        std::vector<std::string> unlocked;
    };
    // Nothing remembers an earlier unlock: at 100 the key for 10 is reported again along with the
    // one for 100.
    const Case cases[] = {{9, {}}, {10, {"unlock:G10"}}, {100, {"unlock:G10", "unlock:G100"}}};
    for (const Case& c : cases) {
        // The first entry spells out the pair type, and the bare braces after it take that type.
        for (const auto& [key, goal] : {std::pair{"powerups_10", 10}, {"powerups_100", 100}, {"powerups_1000", 1000}})
            router.SetAchievementProgress(key, c.count, goal);
        EXPECT_EQ(platform->Take(), c.unlocked) << c.count;
    }
    router.SetAchievementProgress("level_2", 1, 1);
    router.SetLeaderboardScore("leaderboard_weekly", 5);
    EXPECT_TRUE(platform->Take().empty()) << "keys without a mapping are ignored";
    router.SetLeaderboardScore("leaderboard_daily", 123456);
    EXPECT_EQ(platform->Take(), std::vector<std::string>{"score:LB=123456"});
}

TEST_F(GamesService, TheAmazonBuildReportsPercentagesUnderTheKeys) {
    auto circle = std::make_shared<GameCircleMgr>(platform);
    platform->signedIn = true;
    // Drops whatever building the manager recorded, so that the final check sees the reports
    // alone.
    platform->Take();
    // Both mappings are empty, yet the reports below arrive, because this variant passes the keys
    // on unchanged.
    AchievementsMgr router(true, nullptr, circle, {}, {});
    for (const auto& [key, goal] :
         {std::pair{"bomb_boosters_5", 5}, {"bomb_boosters_50", 50}, {"bomb_boosters_500", 500}})
        router.SetAchievementProgress(key, 37, goal);
    router.SetAchievementProgress("tile1_100", 3, 10);
    router.SetLeaderboardScore("leaderboard_daily", 9);
    // The percentage is count over goal, capped at 100: 37 of 5 would be 740 but is sent as 100.0,
    // 37 of 50 gives 74.0 and 3 of 10 gives 30.0.
    EXPECT_EQ(platform->Take(),
              (std::vector<std::string>{"progress:bomb_boosters_5=100.0", "progress:bomb_boosters_50=74.0",
                                        "progress:bomb_boosters_500=7.4", "progress:tile1_100=30.0",
                                        "score:leaderboard_daily=9"}));
}

TEST_F(GamesService, WithoutAManagerEveryReportIsDroppedAndTheServiceIsAbsent) {
    for (bool amazon : {false, true}) {
        AchievementsMgr router(amazon, nullptr, nullptr, Achievements(), {});
        EXPECT_FALSE(router.IsAvailable());
        EXPECT_FALSE(router.IsLoggedIn());
        // This key is mapped and at its goal, so the missing manager is what stops the report.
        router.SetAchievementProgress("powerups_10", 10, 10);
        router.SetLeaderboardScore("leaderboard_daily", 1);
        router.LogIn();
        router.ShowAchievements();
    }
    EXPECT_TRUE(platform->calls.empty());
}

// Never signed in: scores wait, nothing starts; the first sign-in submits them in order.
TEST_F(GamesService, PendingScoresRunInOrderAtTheFirstSignIn) {
    auto gps = std::make_shared<GPSMgr>(platform);
    EXPECT_TRUE(platform->Take().empty()) << "no stored wish: no sign-in at start";
    gps->SetLeaderboardScore("LB", 100);
    gps->SetLeaderboardScore("LB", 200);
    EXPECT_TRUE(platform->Take().empty());
    // Both scores are kept, though they go to the same board; the later one does not replace the
    // earlier.
    EXPECT_EQ(gps->pendingOperations(), 2u);
    gps->LogIn();
    EXPECT_EQ(platform->Take(), std::vector<std::string>{"signIn:silent"});
    // The wish is stored with the request, before the service has answered.
    EXPECT_TRUE(MobilePrefs::Instance().GpsEnabled());
    platform->SucceedSignIn();
    EXPECT_EQ(platform->Take(), (std::vector<std::string>{"score:LB=100", "score:LB=200"}));
    EXPECT_EQ(gps->pendingOperations(), 0u);
}

TEST_F(GamesService, ASilentFailureIsRetriedOnceInteractivelyThenTheWishIsDropped) {
    auto gps = std::make_shared<GPSMgr>(platform);
    // Asking for a screen starts a sign-in, whereas the scores of the test above just waited.
    gps->ShowAchievements();
    EXPECT_EQ(platform->Take(), std::vector<std::string>{"signIn:silent"});
    platform->listener->OnSignInFailed("no account");
    EXPECT_EQ(platform->Take(), std::vector<std::string>{"signIn:interactive"});
    // The second failure ends the chain: silent, then interactive, then no further attempt, and
    // the stored wish is cleared.
    platform->listener->OnSignInFailed("cancelled");
    EXPECT_TRUE(platform->Take().empty());
    EXPECT_FALSE(MobilePrefs::Instance().GpsEnabled());
    EXPECT_EQ(gps->pendingOperations(), 1u) << "the screen waits for a later sign-in";
}

TEST_F(GamesService, TheSocialLoginsFailureIsIgnoredOnceAndTheStartUpAttemptIsNotRetried) {
    // Must be stored before the manager is built, because the constructor is where the wish leads
    // to a sign-in.
    MobilePrefs::Instance().SetGpsEnabled(true);
    auto gps = std::make_shared<GPSMgr>(platform);
    EXPECT_EQ(platform->Take(), std::vector<std::string>{"signIn:silent"}) << "the stored wish signs in at start";
    platform->listener->OnSignInFailed("start-up");
    // Unlike a failure after a player's request, this one brings no interactive attempt and leaves
    // the wish in place.
    EXPECT_TRUE(platform->Take().empty());
    EXPECT_TRUE(MobilePrefs::Instance().GpsEnabled());
    // Announces the other login, so the failure that follows is not held against the stored wish.
    gps->FacebookLogin();
    platform->listener->OnSignInFailed("the social login took the foreground");
    EXPECT_TRUE(platform->Take().empty());
    EXPECT_TRUE(MobilePrefs::Instance().GpsEnabled());
}

TEST_F(GamesService, TheAmazonServiceNotReadyDropsAttemptsAndTheirOperations) {
    auto circle = std::make_shared<GameCircleMgr>(platform);
    platform->Take();
    platform->listener->OnNotReady("offline");
    // While the service is not ready the score is discarded, not queued, as the count of 0 shows.
    circle->SetLeaderboardScore("leaderboard_daily", 5);
    EXPECT_TRUE(platform->Take().empty());
    EXPECT_EQ(circle->pendingOperations(), 0u);
    platform->listener->OnReady();
    circle->SetLeaderboardScore("leaderboard_daily", 6);
    EXPECT_EQ(platform->Take(), std::vector<std::string>{"initialise"});
    platform->signedIn = true;
    platform->listener->OnSignedInStateChanged(true);
    // Score 6 was queued after the service became ready and is sent now; score 5 does not come
    // back.
    EXPECT_EQ(platform->Take(), std::vector<std::string>{"score:leaderboard_daily=6"});
}

}  // namespace
}  // namespace mz
