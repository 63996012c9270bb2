/*
 * Drives AdsMgr against a recording ad network to check when interstitials appear, when the next
 * one is cached, how rewarded videos report back and which user id is sent. The player's level and
 * purchases come from the GameManager singleton, the thresholds from the faked parameters, and the
 * stock of ads from flags on the network. A test sets these, calls AdsMgr and reads the recorded
 * calls. The clock is set by hand for the minimum time between ads, while stepping world frames
 * lets delayed caching run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "data/GameManager.h"
#include "services/AdsMgr.h"
#include "tests/support/FakeServices.h"
#include "tests/support/GuiFakes.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

// In seconds; the tests use it only as a base for offsets such as 240 and 241.
constexpr int kNow = 1700000000;

// An ad network that has what the test says and records every call in order.
class FakeAdNetwork : public IAdNetwork {
public:
    // Not owned. Tests call through it to play the network reporting a finished video.
    Listener* listener = nullptr;
    // Showing or caching an ad changes neither this flag nor the video one, so an ad stays
    // available until the test says otherwise.
    bool interstitial = false;
    bool video = false;
    // The Has queries are not recorded, only calls that ask the network to do something.
    std::vector<std::string> calls;

    void SetListener(Listener* l) override { listener = l; }
    void SetCustomUserId(const std::string& id) override { calls.push_back("id:" + id); }
    void CacheInterstitial() override { calls.emplace_back("cacheInterstitial"); }
    bool HasInterstitial() override { return interstitial; }
    void ShowInterstitial() override { calls.emplace_back("showInterstitial"); }
    void CacheRewardedVideo() override { calls.emplace_back("cacheVideo"); }
    bool HasRewardedVideo() override { return video; }
    void ShowRewardedVideo() override { calls.emplace_back("showVideo"); }
    // Matches whole entries, so "id:4321" would not count "id:4321D".
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call ? 1 : 0;
        return n;
    }
};

class Ads : public ::testing::Test {
protected:
    World world{WorldOptions{.steppedClock = true}};
    test::FixedClock clock{kNow};
    test::StoreSandbox store;
    test::FakeServices services;
    test::GuiFakes gui;
    std::shared_ptr<FakeAdNetwork> network = std::make_shared<FakeAdNetwork>();
    std::shared_ptr<AdsMgr> ads = std::make_shared<AdsMgr>(network);

    // All members, ads included, are built before this body runs, so the manager exists before the
    // player and the thresholds are set.
    Ads() {
        GameManager::ResetForTesting();
        // Level 4 without purchases is the lowest level that gets interstitials under the
        // thresholds below.
        Player(4, 0);
        // The Google build's thresholds.
        gui.params->params.interstitialAdsFromLevel = 4;
        gui.params->params.interstitialAdsEveryGames = 3;
        gui.params->params.interstitialAdsMinTime = 240;
    }
    // GameManager is shared by the whole process, so the profile is dropped again for whatever
    // test runs next.
    ~Ads() override { GameManager::ResetForTesting(); }

    // Replaces the whole profile. Any coinsBought above 0 makes the player a buyer.
    void Player(int level, int coinsBought) {
        GameData profile;
        profile.isValid = true;
        profile.userId = 4321;
        profile.level = level;
        profile.stats.coinsBought = coinsBought;
        GameManager::Instance().Init(profile, {});
    }
    // Steps whole frames, so the time passed may exceed the request by up to about one frame.
    void StepSeconds(float seconds) {
        for (float t = 0; t < seconds; t += test::kFrame) world.Step(test::kFrame);
    }
};

TEST_F(Ads, InterstitialsFollowTheLevelPurchaseOccasionAndTimeRules) {
    struct Case {
        const char* name;
        int level;
        int coinsBought;
        bool shown;
    };
    // The buyer is well above the level limit, so only the purchase can be what stops the ad.
    const Case cases[] = {
        {"level 3", 3, 0, false},
        {"level 4", 4, 0, true},
        {"a buyer", 10, 1, false},
    };
    for (const Case& c : cases) {
        auto net = std::make_shared<FakeAdNetwork>();
        net->interstitial = true;
        // A new manager for each case keeps one case's countdown out of the next.
        auto mgr = std::make_shared<AdsMgr>(net);
        Player(c.level, c.coinsBought);
        mgr->ShowVideoAd();
        EXPECT_EQ(net->Count("showInterstitial"), c.shown ? 1 : 0) << c.name;
        // The counter starts at 0 and drops by one per occasion, giving -1 when nothing is shown;
        // a show sets it to the 3 of interstitialAdsEveryGames.
        EXPECT_EQ(mgr->levelsSinceLastAd(), c.shown ? 3 : -1) << c.name << ": every occasion counts down";
    }
}

// After a show, occasions one and two show nothing; the third shows only when more than
// 240 s have passed.
TEST_F(Ads, AfterAShowTheNextWaitsThreeOccasionsAndMoreThanTheMinimumTime) {
    network->interstitial = true;
    ads->ShowVideoAd();
    ASSERT_EQ(network->Count("showInterstitial"), 1);
    EXPECT_EQ(ads->lastAdTime(), kNow);
    // Far past the 240 s, so only the counter, going from 3 to 2 to 1, holds these two back.
    clock.Set(kNow + 1000);
    ads->ShowVideoAd();
    ads->ShowVideoAd();
    EXPECT_EQ(network->Count("showInterstitial"), 1) << "occasions one and two";
    // The clock goes back, but the last ad is still the one at kNow, so exactly 240 s count as
    // passed. The counter reaches 0 here, leaving time as the only obstacle.
    clock.Set(kNow + 240);
    ads->ShowVideoAd();
    EXPECT_EQ(network->Count("showInterstitial"), 1) << "240 s is not more than 240 s";
    clock.Set(kNow + 241);
    // The refused occasion did not restart the countdown, so the very next one may show.
    ads->ShowVideoAd();
    EXPECT_EQ(network->Count("showInterstitial"), 2);
}

TEST_F(Ads, WithNothingCachedAnOccasionCachesAndTheNextShows) {
    ads->ShowVideoAd();
    EXPECT_EQ(network->Count("showInterstitial"), 0);
    EXPECT_EQ(network->Count("cacheInterstitial"), 1);
    // The fake never loads anything by itself; the flag stands for the requested ad having
    // arrived. The occasion that found nothing did not set the counter back to 3, or the next call
    // would stay silent.
    network->interstitial = true;
    ads->ShowVideoAd();
    EXPECT_EQ(network->Count("showInterstitial"), 1);
    // The extra 0.1 s carries the steps past the delay. The count of 2 is the request from the
    // empty occasion plus the one after the show.
    StepSeconds(AdsMgr::kNextInterstitialDelay + 0.1f);
    EXPECT_EQ(network->Count("cacheInterstitial"), 2) << "the next one is cached 5 s after a show";
}

TEST_F(Ads, TheRewardedVideoCallbackRunsOnceForTheVideoShown) {
    network->video = true;
    std::vector<bool> answers;
    ASSERT_TRUE(ads->ShowRewardedVideo([&](bool ok) { answers.push_back(ok); }, false));
    EXPECT_EQ(network->Count("showVideo"), 1);
    network->listener->OnRewardedVideoCompleted();
    // The callback is let go after the first report, so a repeated one can't grant the reward
    // twice.
    network->listener->OnRewardedVideoCompleted();
    EXPECT_EQ(answers, std::vector<bool>{true}) << "a second report calls nothing";

    network->video = false;
    int late = 0;
    EXPECT_FALSE(ads->ShowRewardedVideo([&](bool) { ++late; }, false));
    EXPECT_EQ(network->Count("cacheVideo"), 1) << "nothing cached: it asks for one";
    network->listener->OnRewardedVideoCompleted();
    EXPECT_EQ(late, 0) << "no callback is kept when nothing was shown";
}

TEST_F(Ads, TheCustomIdIsTheUserIdWithDForTheWheelAfterATimeOut) {
    network->video = true;
    network->interstitial = true;
    ads->ShowRewardedVideo(nullptr, true);
    ads->ShowRewardedVideo(nullptr, false);
    ads->ShowVideoAd();
    std::vector<std::string> ids;
    // Keeps just the id entries, in call order, leaving out the show and cache calls.
    for (const auto& c : network->calls)
        if (c.rfind("id:", 0) == 0) ids.push_back(c);
    // Three shows give four ids: the plain id comes before the one with D, and the later ones are
    // plain again, so the mark does not stick to the next ad.
    EXPECT_EQ(ids, (std::vector<std::string>{"id:4321", "id:4321D", "id:4321", "id:4321"}));
}

}  // namespace
}  // namespace mz
