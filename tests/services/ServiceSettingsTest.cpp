// The deployment's ids and keys of the outside services, each read where its service is
// made: every key reaches its service's maker, an empty one leaves that service off (as
// if the machine lacked it) with one log line naming the key, and no value is ever logged.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "data/Config.h"
#include "data/ServiceHooks.h"
#include "gui/GuiHooks.h"
#include "services/AdNetwork.h"
#include "services/GamesPlatform.h"
#include "services/InitFacebookScript.h"
#include "services/NotificationMgr.h"
#include "services/PushRegistration.h"
#include "services/ServicesComponents.h"
#include "services/SupportPage.h"
#include "tests/support/FakeServices.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SocialFakes.h"

namespace mz {
namespace {

// Has a video ready at all times, so whether the game sees one depends only on this network having
// been installed.
class ReadyAdNetwork : public IAdNetwork {
public:
    void SetListener(Listener*) override {}
    void SetCustomUserId(const std::string&) override {}
    void CacheInterstitial() override {}
    bool HasInterstitial() override { return true; }
    void ShowInterstitial() override {}
    void CacheRewardedVideo() override {}
    bool HasRewardedVideo() override { return true; }
    void ShowRewardedVideo() override {}
};

// Records both ways of registering in one list: the sender id on the Google path, the word
// "amazon" on the other. An empty list therefore means that no push service was reached.
class RecordingPush : public IPushPlatform {
public:
    std::vector<std::string> registered;
    void SetListener(Listener*) override {}
    void Register(const std::string& senderId) override { registered.push_back(senderId); }
    void CheckPendingNotifications() override {}
    void RegisterAmazon() override { registered.emplace_back("amazon"); }
    // Answers with an id at the first question, so the Amazon path has no reason to go on polling.
    std::string GetRegistrationId() override { return "adm-1"; }
};

// Does nothing and is never signed in; the tests only ask whether a games service is installed.
class QuietGames : public IGamesPlatform {
public:
    void SetListener(Listener*) override {}
    bool IsSignedIn() override { return false; }
    void SignIn(bool) override {}
    void SignOut() override {}
    void Initialise(bool, bool, bool) override {}
    void ShowSignInPage() override {}
    void ShowAchievements() override {}
    void ShowLeaderboards() override {}
    void UnlockAchievement(const std::string&) override {}
    void ReportProgress(const std::string&, float) override {}
    void SubmitScore(const std::string&, std::int64_t) override {}
};

// A type of its own, so that a cast can tell the support desk from the support page behind the
// same hook.
class Desk : public ISupportService {
public:
    bool IsAvailable() override { return true; }
    void ShowConversation() override {}
};

// Every key set to a value of its own ("value-of-<KEY>").
Config::Settings AllSet() {
    Config::Settings s;
    // Pairs each field with its name through a pointer to member, so a key that arrives at the
    // wrong service is recognised by its text.
    for (auto [field, name] : std::initializer_list<std::pair<std::string Config::Settings::*, const char*>>{
             {&Config::Settings::GCM_SENDER_ID, "GCM_SENDER_ID"},
             {&Config::Settings::GOOGLE_PLAY_SERVICES_CLIENT_ID, "GOOGLE_PLAY_SERVICES_CLIENT_ID"},
             {&Config::Settings::SUPPORT_URL, "SUPPORT_URL"},
             {&Config::Settings::SUPPORT_API_KEY, "SUPPORT_API_KEY"},
             {&Config::Settings::SUPPORT_DOMAIN, "SUPPORT_DOMAIN"},
             {&Config::Settings::SUPPORT_APP_ID, "SUPPORT_APP_ID"},
             {&Config::Settings::FACEBOOK_APP_ID, "FACEBOOK_APP_ID"},
             {&Config::Settings::FACEBOOK_LIFE_ID, "FACEBOOK_LIFE_ID"},
             {&Config::Settings::ADS_APP_KEY, "ADS_APP_KEY"}})
        s.*field = std::string("value-of-") + name;
    // Replaces the plain value from the loop with an address. It still contains "value-of-", the
    // mark by which the log check finds a leaked value.
    s.SUPPORT_URL = "https://support.example/value-of-SUPPORT_URL";
    // The two id lists are written as name=value pairs, so they are set apart from the loop, with
    // the same mark inside.
    s.GAMES_ACHIEVEMENT_IDS = "level_10=value-of-GAMES_ACHIEVEMENT_IDS";
    s.GAMES_LEADERBOARD_IDS = "leaderboard_daily=value-of-GAMES_LEADERBOARD_IDS";
    return s;
}

// What each service looks like from the game once installed.
struct Seen {
    bool social, games, ads, push, desk, supportPage;
    std::string lifeId;
    // Compares all fields at once, so a case also fails when emptying one key disturbs another
    // service.
    friend bool operator==(const Seen&, const Seen&) = default;
};
// Found by GoogleTest through the argument type; without it a failed comparison would print the
// raw bytes of the struct.
void PrintTo(const Seen& s, std::ostream* os) {
    *os << "social " << s.social << ", games " << s.games << ", ads " << s.ads << ", push " << s.push << ", desk "
        << s.desk << ", page " << s.supportPage << ", life id \"" << s.lifeId << "\"";
}

// Holds one maker for each outside service. The makers note the key they are given and return a
// fake, and Install then looks at the result through the same hooks the game uses.
class ServiceSettings : public ::testing::Test {
protected:
    test::StoreSandbox store;
    test::FakeServices services;
    test::SocialFakes social;  // the fake network, handed out by the social maker
    std::shared_ptr<RecordingPush> push = std::make_shared<RecordingPush>();
    // Grows with every installation in a test and is not cleared by Install, so it is compared
    // right after the first one.
    std::vector<std::string> keysGiven;  // "<service>:<key>" as each maker received it
    // The makers capture this fixture, and a copy of the struct still writes to the same keysGiven
    // and hands out the same push fake.
    ServicePlatforms all;

    ServiceSettings() {
        all.social = [this](const std::string& id) {
            keysGiven.push_back("social:" + id);
            return social.network;
        };
        all.ads = [this](const std::string& key) {
            keysGiven.push_back("ads:" + key);
            return std::make_shared<ReadyAdNetwork>();
        };
        // Takes no key: the sender id reaches the platform later, through Register, and is checked
        // there.
        all.push = [this] { return push; };
        all.games = [this](const std::string& id) {
            keysGiven.push_back("games:" + id);
            return std::make_shared<QuietGames>();
        };
        all.supportDesk = [this](const std::string& key, const std::string& domain, const std::string& app) {
            keysGiven.push_back("desk:" + key + "|" + domain + "|" + app);
            return std::make_shared<Desk>();
        };
    }
    ~ServiceSettings() override {
        // The hooks are static and would carry this test's fakes into the next one. LIFE_ID is a
        // static string and is emptied for the same reason.
        GuiHooks::SetAds(nullptr);
        GuiHooks::SetPush(nullptr);
        GuiHooks::SetSupport(nullptr);
        NotificationMgr::SetDevice(nullptr);
        InitFacebookScript::LIFE_ID.clear();
    }

    // Installs the services and reports what the game can see of them. Availability is read
    // through the hooks and not from the makers, so a service that was made but not installed
    // counts as absent.
    Seen Install(const Config::Settings& settings, const ServicePlatforms& platforms, bool amazon = false) {
        InstallServices(settings, platforms, amazon);
        // The social login's network is the one installed; the fakes put theirs back after.
        const bool socialOn = ServiceHooks::Social().IsAvailable();
        InitFacebookScript::SetNetwork(social.network);
        // Forgets registrations from an earlier installation, so that the push flag describes this
        // one alone.
        push->registered.clear();
        GuiHooks::Push().StartRegistration();
        return {socialOn,
                ServiceHooks::Games().IsAvailable(),
                GuiHooks::Ads().IsRewardedVideoAvailable(),
                !push->registered.empty(),
                dynamic_cast<Desk*>(&GuiHooks::Support()) != nullptr,
                dynamic_cast<SupportPage*>(&GuiHooks::Support()) != nullptr && GuiHooks::Support().IsAvailable(),
                InitFacebookScript::LIFE_ID};
    }
};

TEST_F(ServiceSettings, EveryKeyReachesItsServiceAndAnEmptyOneTurnsThatServiceOff) {
    // The page flag is false although SUPPORT_URL is set: with a desk installed, the desk is the
    // one behind the support hook.
    const Seen on{true, true, true, true, true, false, "value-of-FACEBOOK_LIFE_ID"};
    {
        test::LogCapture log;
        EXPECT_EQ(Install(AllSet(), all), on);
        // The order is part of the check: social, games, ads, desk. The desk's three keys arrive
        // in one call, joined by bars.
        EXPECT_EQ(keysGiven, (std::vector<std::string>{
                                 "social:value-of-FACEBOOK_APP_ID", "games:value-of-GOOGLE_PLAY_SERVICES_CLIENT_ID",
                                 "ads:value-of-ADS_APP_KEY",
                                 "desk:value-of-SUPPORT_API_KEY|value-of-SUPPORT_DOMAIN|value-of-SUPPORT_APP_ID"}));
        EXPECT_EQ(push->registered, std::vector<std::string>{"value-of-GCM_SENDER_ID"});
        EXPECT_FALSE(log.Mentions(" is empty"));
    }
    // One key to empty, its name for the log, and what should be left of the services.
    struct Case {
        std::string Config::Settings::*field;
        const char* key;
        Seen seen;
    };
    // Several keys can guard one service: each of the three games keys alone turns games off, and
    // each of the three desk keys brings in the page. FACEBOOK_LIFE_ID is the other way round:
    // social stays on and only the life id is empty.
    const Case cases[] = {
        {&Config::Settings::FACEBOOK_APP_ID, "FACEBOOK_APP_ID", {false, true, true, true, true, false, on.lifeId}},
        {&Config::Settings::FACEBOOK_LIFE_ID, "FACEBOOK_LIFE_ID", {true, true, true, true, true, false, ""}},
        {&Config::Settings::GOOGLE_PLAY_SERVICES_CLIENT_ID,
         "GOOGLE_PLAY_SERVICES_CLIENT_ID",
         {true, false, true, true, true, false, on.lifeId}},
        {&Config::Settings::GAMES_ACHIEVEMENT_IDS,
         "GAMES_ACHIEVEMENT_IDS",
         {true, false, true, true, true, false, on.lifeId}},
        {&Config::Settings::GAMES_LEADERBOARD_IDS,
         "GAMES_LEADERBOARD_IDS",
         {true, false, true, true, true, false, on.lifeId}},
        {&Config::Settings::ADS_APP_KEY, "ADS_APP_KEY", {true, true, false, true, true, false, on.lifeId}},
        {&Config::Settings::GCM_SENDER_ID, "GCM_SENDER_ID", {true, true, true, false, true, false, on.lifeId}},
        // Without a desk the support page serves, when there is one.
        {&Config::Settings::SUPPORT_API_KEY, "SUPPORT_API_KEY", {true, true, true, true, false, true, on.lifeId}},
        {&Config::Settings::SUPPORT_DOMAIN, "SUPPORT_DOMAIN", {true, true, true, true, false, true, on.lifeId}},
        {&Config::Settings::SUPPORT_APP_ID, "SUPPORT_APP_ID", {true, true, true, true, false, true, on.lifeId}},
    };
    for (const Case& c : cases) {
        // Starts from the full set each time, so exactly one key is empty and the cases do not add
        // up.
        Config::Settings settings = AllSet();
        (settings.*c.field).clear();
        // Made anew for each case and before the installation, so it holds the lines of this case
        // only.
        test::LogCapture log;
        EXPECT_EQ(Install(settings, all), c.seen) << c.key << " empty";
        EXPECT_TRUE(log.Mentions(std::string(c.key) + " is empty")) << c.key;
        // Logged by name only: no value of any key appears.
        for (const test::LogCapture::Line& line : log.Lines())
            EXPECT_EQ(line.text.find("value-of-"), std::string::npos) << line.text;
    }
}

TEST_F(ServiceSettings, TheSupportPageIsTheOnlySupportWithoutADeskAndNoneWithoutAnAddress) {
    ServicePlatforms noDesk = all;
    // A missing maker means that the platform has no desk, even though all three desk keys are
    // set.
    noDesk.supportDesk = nullptr;
    EXPECT_TRUE(Install(AllSet(), noDesk).supportPage);
    Config::Settings settings = AllSet();
    settings.SUPPORT_URL.clear();
    const Seen seen = Install(settings, noDesk);
    // Both halves are needed: seen.desk only rules out the desk, while the hook's own answer shows
    // that no unavailable page is offered either.
    EXPECT_FALSE(seen.desk);
    EXPECT_FALSE(GuiHooks::Support().IsAvailable()) << "no page, no desk: the feedback buttons hide";
}

// The desktop has none of the outside services: whatever the keys say, only the support
// page is there, and nothing logs a key.
TEST_F(ServiceSettings, TheDesktopMakesNoOutsideServiceWhateverTheKeys) {
    test::LogCapture log;
    const Seen seen = Install(AllSet(), ServicePlatforms::Desktop());
    // The life id is empty too, although its key is set. The page is there because it needs only
    // SUPPORT_URL.
    EXPECT_EQ(seen, (Seen{false, false, false, false, false, true, ""}));
    // A service the platform does not have is no reason to complain about its key.
    EXPECT_FALSE(log.Mentions(" is empty"));
}

// The Amazon build's push and games services need none of the Google build's ids.
TEST_F(ServiceSettings, TheAmazonBuildNeedsNoGoogleIds) {
    // Exactly the four ids that would turn push and games off in the Google build, as the cases
    // above show.
    Config::Settings settings = AllSet();
    settings.GCM_SENDER_ID.clear();
    settings.GOOGLE_PLAY_SERVICES_CLIENT_ID.clear();
    settings.GAMES_ACHIEVEMENT_IDS.clear();
    settings.GAMES_LEADERBOARD_IDS.clear();
    const Seen seen = Install(settings, all, /*amazon=*/true);
    EXPECT_TRUE(seen.games);
    EXPECT_TRUE(seen.push);
    // Registered by the Amazon call, not with an empty sender id.
    EXPECT_EQ(push->registered, std::vector<std::string>{"amazon"});
}

}  // namespace
}  // namespace mz
