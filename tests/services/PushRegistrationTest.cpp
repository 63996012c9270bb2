/*
 * Checks how push tokens travel from the platform to the server's queue and into the player's
 * profile. PushRegistration either registers with a sender id and is called back with a token, or,
 * on the Amazon path, asks for an id again and again as frames pass. The fake platform records the
 * calls made to it, and the fake connection's queue shows which tokens were reported. The profile
 * starts with one Amazon token, so a token that is already known can be told from a new one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/Constants.h"
#include "data/GameData.h"
#include "data/GameManager.h"
#include "services/PushRegistration.h"
#include "tests/support/FakeServices.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

using C = Constants;

// Never answers by itself: a test calls the listener to deliver a Google token, or sets amazonId
// to let the next poll find one.
class FakePushPlatform : public IPushPlatform {
public:
    // A plain pointer that owns nothing; the test must keep its PushRegistration alive while it
    // calls through it.
    Listener* listener = nullptr;
    std::string amazonId;
    std::vector<std::string> calls;
    void SetListener(Listener* l) override { listener = l; }
    void Register(const std::string& senderId) override { calls.push_back("register:" + senderId); }
    void CheckPendingNotifications() override { calls.emplace_back("pending"); }
    void RegisterAmazon() override { calls.emplace_back("registerAmazon"); }
    std::string GetRegistrationId() override {
        calls.emplace_back("getId");
        return amazonId;
    }
};

class Push : public ::testing::Test {
protected:
    World world{WorldOptions{.steppedClock = true}};
    test::StoreSandbox store;
    test::FakeServices services;
    std::shared_ptr<FakePushPlatform> platform = std::make_shared<FakePushPlatform>();

    Push() {
        GameManager::ResetForTesting();
        GameData profile;
        profile.isValid = true;
        // The one token that must not be reported again.
        profile.pushTokensAmazon = {"known"};
        GameManager::Instance().Init(profile, {});
    }
    ~Push() override { GameManager::ResetForTesting(); }
    // The tokens queued under one action code, in the order they were queued; other actions are
    // passed over.
    std::vector<std::string> Reported(int action) const {
        std::vector<std::string> tokens;
        for (const auto& a : services.connection->queued)
            if (a.action == action) tokens.push_back(a.stringParam1);
        return tokens;
    }
    // Runs the time in single frames, so that timers fire along the way. The sum of float frames
    // is not exact, which is why the tests step a little past a deadline, such as 125 s for the
    // poll at 120 s.
    void StepSeconds(float seconds) {
        for (float t = 0; t < seconds; t += test::kFrame) world.Step(test::kFrame);
    }
};

TEST_F(Push, TheSameGoogleTokenIsReportedOnce) {
    auto push = std::make_shared<PushRegistration>(platform, false, "1234");
    push->StartRegistration();
    EXPECT_EQ(platform->calls, (std::vector<std::string>{"register:1234", "pending"}));
    // The repeat arrives straight after the first one, so the token has to be remembered at once
    // and not only when the server has answered.
    platform->listener->OnRegistrationSucceeded("tok-a");
    platform->listener->OnRegistrationSucceeded("tok-a");
    platform->listener->OnRegistrationSucceeded("tok-b");
    EXPECT_EQ(Reported(C::ACTION_ADD_PUSH_TOKEN_ANDROID), (std::vector<std::string>{"tok-a", "tok-b"}));
    EXPECT_EQ(GameManager::Instance().PushTokensAndroid(), (std::vector<std::string>{"tok-a", "tok-b"}));
}

TEST_F(Push, WithoutASenderIdOrAPlatformNothingRegisters) {
    auto off = std::make_shared<PushRegistration>(platform, false, "");
    off->StartRegistration();
    auto desktop = std::make_shared<PushRegistration>(nullptr, false, "1234");
    desktop->StartRegistration();
    // Longer than one poll interval, so a poll started by mistake would show in the calls.
    StepSeconds(61);
    EXPECT_TRUE(platform->calls.empty());
    EXPECT_TRUE(services.connection->queued.empty());
}

// The Amazon id is polled every 60 s until there is one; a known id queues nothing.
TEST_F(Push, TheAmazonIdIsPolledUntilThereIsOne) {
    auto push = std::make_shared<PushRegistration>(platform, true, "");
    push->StartRegistration();
    StepSeconds(125);
    int polls = 0;
    for (const auto& c : platform->calls) polls += c == "getId" ? 1 : 0;
    EXPECT_EQ(polls, 3) << "at start, 60 s and 120 s";
    // The next poll, at 180 s, falls within the following 60 s and finds this id.
    platform->amazonId = "known";
    StepSeconds(60);
    EXPECT_TRUE(Reported(C::ACTION_ADD_PUSH_TOKEN_AMAZON).empty()) << "already in the profile";
    // Two more intervals without a new call of any kind show that finding an id stops the poll,
    // even when there was nothing to report.
    const std::size_t calls = platform->calls.size();
    StepSeconds(120);
    EXPECT_EQ(platform->calls.size(), calls) << "the poll has ended";

    auto fresh = std::make_shared<PushRegistration>(platform, true, "");
    platform->amazonId = "new-id";
    // No frame is stepped after this: the first poll happens within the call itself.
    fresh->StartRegistration();
    EXPECT_EQ(Reported(C::ACTION_ADD_PUSH_TOKEN_AMAZON), std::vector<std::string>{"new-id"});
}

}  // namespace
}  // namespace mz
