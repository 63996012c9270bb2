// The Android builds' plug-in calls and answers over a recording Java bridge: each
// wrapper's class, method, kind and arguments in order; the notifications' Android path
// (a plan scheduled with Base64 bodies, cleared on resume); the quit dialog answered by
// the plug-in's message; the Amazon registration poll; and nothing at all off Android.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/ActionData.h"
#include "data/Constants.h"
#include "data/GameData.h"
#include "data/GameManager.h"
#include "data/MobilePrefs.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "foundation/ThreadsafeTimer.h"
#include "services/AndroidNativeManager.h"
#include "services/AndroidPlugins.h"
#include "services/InitFacebookScript.h"
#include "services/NotificationMgr.h"
#include "services/PushRegistration.h"
#include "tests/support/FakeServices.h"
#include "tests/support/SocialFakes.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

// Notification delays are checked as differences from this fixed second.
constexpr int kNow = 1700000000;

// Every call as "<kind> <class>.<method>(<arguments>)", ints bare and strings quoted;
// results are scripted per method.
class FakeJavaBridge : public IJavaBridge {
public:
    // Text form of the calls since the last Take, in the order they were made.
    std::vector<std::string> calls;
    // Keyed by the method name alone, without its class. A method with no entry and one scripted
    // as nullopt both answer null.
    std::map<std::string, std::optional<std::string>> results;
    // The typed arguments of every call, in call order. Take does not empty this list, so it keeps
    // growing through a test while the list of texts starts over.
    std::vector<std::vector<Argument>> arguments;

    // Records the call first and then looks up the scripted answer, so a call that answers null is
    // still seen. An instance call has no prefix, and a static one begins with "static ".
    std::optional<std::string> Call(Kind kind, std::string_view javaClass, std::string_view method,
                                    const std::vector<Argument>& args) override {
        std::string line = std::string(kind == Kind::Static ? "static " : "") + std::string(javaClass) + "." +
                           std::string(method) + "(";
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (i) line += ", ";
            // Quoting keeps the text "2" apart from the int 2 in the expected lines. Whatever is
            // not a string is read as a 32-bit int, and std::get would throw on another kind.
            if (const auto* s = std::get_if<std::string>(&args[i]))
                line += "\"" + *s + "\"";
            else
                line += std::to_string(std::get<std::int32_t>(args[i]));
        }
        calls.push_back(line + ")");
        arguments.push_back(args);
        const auto it = results.find(std::string(method));
        return it == results.end() ? std::nullopt : it->second;
    }
    // Hands over the recorded lines and leaves the list empty, so each check sees just the calls
    // made since the one before it.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

class AndroidPluginsTest : public ::testing::Test {
protected:
    World world{WorldOptions{.steppedClock = true}};
    test::FixedClock clock{kNow};
    test::StoreSandbox store;
    test::FakeServices services;
    // Must stay declared before the next member, whose initialiser installs it. The fixture's own
    // reference also lets a test read the recorded calls after the plug-ins' bridge has been set
    // to null.
    std::shared_ptr<FakeJavaBridge> bridge = std::make_shared<FakeJavaBridge>();
    std::shared_ptr<IJavaBridge> previous = AndroidPlugins::SetBridge(bridge);

    AndroidPluginsTest() { GameManager::ResetForTesting(); }
    // The bridge and the notification device are set through static functions, so they would
    // otherwise carry over into the next test. The bridge found at the start is put back.
    ~AndroidPluginsTest() override {
        AndroidPlugins::SetBridge(previous);
        NotificationMgr::SetDevice(nullptr);
        GameManager::ResetForTesting();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(test::kFrame);
    }
    // Runs at least the given time in whole frames. With frames of 1/64 s, 61 s takes 3904 steps,
    // and the sum stays exact because 1/64 has an exact float value.
    void StepSeconds(float seconds) {
        for (float t = 0; t < seconds; t += test::kFrame) world.Step(test::kFrame);
    }
};

// Full class names as the bridge receives them. The expected lines built from these two have no
// "static " prefix, so the calls must be instance calls.
const std::string N = "com.velmora.NotificationsPlugin.NotificationsAndroid";
const std::string U = "com.velmora.AndroidUtils.AndroidUtils";

// Each table row makes one wrapper call and names the one line the bridge must have recorded. The
// notification body is the only argument that changes on the way: "Hi" is two bytes, which become
// three Base64 characters and one padding sign, "SGk=".
TEST_F(AndroidPluginsTest, EachWrapperCallsItsPlugInMethodWithItsArgumentsInOrder) {
    bridge->results["GetLanguage"] = "de_DE";
    bridge->results["GetReferrer"] = "utm_source=shop";
    bridge->results["getRegistrationId"] = "adm-1";
    AndroidUtils utils;
    NotificationsAndroid notifications;
    AmazonMessaging amazon;
    struct Case {
        std::function<void()> call;
        std::string expected;
    };
    // Declared ahead of the table because its lambdas capture by reference and store the wrappers'
    // answers here, to be compared after the loop.
    std::string language, referrer, registration;
    const Case cases[] = {
        {[&] { notifications.ScheduleLocalNotification(172800, "Marlop Zennik", "Hi", 2); },
         N + ".ScheduleLocalNotification(172800, \"Marlop Zennik\", \"SGk=\", 2)"},
        {[&] { notifications.ClearAllNotifications(); }, N + ".ClearAllNotifications()"},
        {[&] { language = utils.GetLanguage(); }, U + ".GetLanguage()"},
        {[&] { referrer = utils.GetReferrer(); }, U + ".GetReferrer()"},
        {[&] { AndroidUtils::OpenGooglePlayUrl("com.marlopzennik.game"); },
         U + ".OpenGooglePlayUrl(\"com.marlopzennik.game\")"},
        {[&] { AndroidUtils::OpenAmazonUrl("com.marlopzennik.game"); },
         U + ".OpenAmazonUrl(\"com.marlopzennik.game\")"},
        {[&] { EXPECT_TRUE(utils.YesNoDialog("Quit?", "Yes", "No")); }, U + ".YesNoDialog(\"Quit?\", \"Yes\", \"No\")"},
        {[&] { EXPECT_TRUE(utils.OkDialog("No video", "OK")); }, U + ".OkDialog(\"No video\", \"OK\")"},
        {[&] { amazon.RegisterAmazon(); }, "static com.velmora.amazon.AmazonMessaging.Register()"},
        {[&] { registration = amazon.GetRegistrationId(); },
         "static com.velmora.amazon.AmazonMessaging.getRegistrationId()"},
        {[&] { FacebookDialogs::showGameRequestDialog("Play!", "1,2", "life", "send"); },
         "static com.velmora.FacebookDialogs.FacebookDialogs.showGameRequestDialog(\"Play!\", \"1,2\", \"life\", "
         "\"send\")"},
    };
    for (const Case& c : cases) {
        c.call();
        // Comparing the whole list also catches a wrapper that calls the plug-in twice or not at
        // all.
        EXPECT_EQ(bridge->Take(), std::vector<std::string>{c.expected});
    }
    EXPECT_EQ(language, "de_DE");
    EXPECT_EQ(referrer, "utm_source=shop");
    EXPECT_EQ(registration, "adm-1");
    // The ints are 32-bit ints, not texts.
    ASSERT_FALSE(bridge->arguments.empty());
    // The first recorded call is the table's first row, the scheduling one, whose delay and id sit
    // at positions 0 and 3.
    EXPECT_TRUE(std::holds_alternative<std::int32_t>(bridge->arguments.front()[0]));
    EXPECT_TRUE(std::holds_alternative<std::int32_t>(bridge->arguments.front()[3]));
}

// Covers both ways to a null answer: two methods are scripted as nullopt, and GetReferrer has no
// entry at all. Callers of the wrappers get a plain string in either case.
TEST_F(AndroidPluginsTest, ANullAnswerIsTheWrappersFixedValue) {
    bridge->results["GetLanguage"] = std::nullopt;
    bridge->results["getRegistrationId"] = std::nullopt;
    EXPECT_EQ(AndroidUtils().GetLanguage(), "unknown");
    EXPECT_EQ(AndroidUtils().GetReferrer(), "{}");
    EXPECT_EQ(AmazonMessaging().GetRegistrationId(), "");
}

// With no bridge the wrappers must neither fail nor reach Java. The dialogs' result tells the two
// situations apart: true when the plug-in was called, false here, so a caller knows that no answer
// will come.
TEST_F(AndroidPluginsTest, OffAndroidNothingIsCalledAndTheFixedValuesAnswer) {
    AndroidPlugins::SetBridge(nullptr);
    AndroidUtils utils;
    EXPECT_EQ(utils.GetLanguage(), "unknown");
    EXPECT_EQ(utils.GetReferrer(), "{}");
    EXPECT_FALSE(utils.YesNoDialog("Quit?", "Yes", "No")) << "no dialog shown";
    EXPECT_FALSE(utils.OkDialog("x", "OK"));
    EXPECT_FALSE(AndroidUtils::OpenGooglePlayUrl("com.marlopzennik.game"));
    NotificationsAndroid().ScheduleLocalNotification(10, "t", "b", 1);
    AmazonMessaging().RegisterAmazon();
    EXPECT_EQ(AmazonMessaging().GetRegistrationId(), "");
    // The fixture still holds the recording bridge, so its empty list shows that no wrapper kept
    // using the one that was removed.
    EXPECT_TRUE(bridge->calls.empty());
}

// The cases cover each length modulo three: no padding for 3 and 6 bytes, two signs for 1, one for
// 2. The emoji text has 12 ASCII bytes and 4 more, 16 in all, hence 24 characters ending in two
// signs. Its "+" also fixes the standard alphabet rather than the URL one.
TEST(AndroidBase64, EncodesTheUtf8BytesWithPadding) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foobar", "Zm9vYmFy"},
        {"Lives full! \xF0\x9F\xA6\x80", "TGl2ZXMgZnVsbCEg8J+mgA=="},  // the crab emoji
    };
    for (const auto& [bytes, encoded] : cases) EXPECT_EQ(AndroidPlugins::Base64(bytes), encoded) << bytes;
}

// The local notifications on Android: a pause plans them through the plug-in, each body
// as Base64 of its text, ids in planning order; a resume cancels them all.
TEST_F(AndroidPluginsTest, ThePauseSchedulesThePlanThroughThePlugInAndTheResumeCancelsIt) {
    GameData profile;
    profile.isValid = true;
    profile.userId = 5;
    profile.level = 2;
    profile.settings.notifications = true;
    GameManager::Instance().Init(profile, {});
    // Set before the component is created, because the manager already clears the notifications at
    // creation and that call must reach this device.
    NotificationMgr::SetDevice(std::make_shared<NotificationsAndroid>());
    world.CreateObject("NotificationMgr")->AddComponent<NotificationMgr>();
    EXPECT_EQ(bridge->Take(), std::vector<std::string>{N + ".ClearAllNotifications()"}) << "cleared at creation";
    world.ApplicationPause(true);
    const std::vector<std::string> calls = bridge->Take();
    const auto& plan = MobilePrefs::Instance().LocalNotifications();
    // An empty plan would let the loop below pass without checking anything.
    ASSERT_FALSE(plan.empty());
    ASSERT_EQ(calls.size(), plan.size() + 1) << "a clear, then each notification";
    EXPECT_EQ(calls.front(), N + ".ClearAllNotifications()");
    for (std::size_t i = 0; i < plan.size(); ++i) {
        // The list of arguments still holds the two clear calls, so the schedule calls are counted
        // from its end. With a plan of 3 there are 5 entries, and the first notification is at 5 -
        // 3 + 0 = 2.
        const auto& args = bridge->arguments[bridge->arguments.size() - plan.size() + i];
        ASSERT_EQ(args.size(), 4u);
        // The plan stores absolute times, while the plug-in takes a delay.
        EXPECT_EQ(std::get<std::int32_t>(args[0]), plan[i].time - kNow) << "seconds from now";
        EXPECT_EQ(std::get<std::string>(args[1]), "Marlop Zennik");
        EXPECT_EQ(std::get<std::string>(args[2]), AndroidPlugins::Base64(plan[i].body.value_or("")));
        EXPECT_EQ(std::get<std::int32_t>(args[3]), plan[i].id);
    }
    world.ApplicationPause(false);
    EXPECT_EQ(bridge->Take(), std::vector<std::string>{N + ".ClearAllNotifications()"});
    // The resume empties the stored plan as well as the device's, so the two stay in step.
    EXPECT_TRUE(MobilePrefs::Instance().LocalNotifications().empty());
}

// The quit dialog on Android: one dialog until the plug-in answers; "no" keeps the game
// and allows the next; "yes" quits.
TEST_F(AndroidPluginsTest, TheQuitDialogIsAnsweredByThePlugInsMessage) {
    services.native.reset();
    // Puts the real wrapper behind the native hook, so that opening a dialog ends in a bridge call
    // the test can read.
    ServiceHooks::SetNative(std::make_shared<AndroidUtils>());
    world.CreateObject("AndroidNativeManager")->AddComponent<AndroidNativeManager>();
    Step();
    AndroidNativeManager::OpenQuitDialog();
    // The second request comes while the first dialog is still unanswered and must not produce
    // another plug-in call.
    AndroidNativeManager::OpenQuitDialog();
    EXPECT_EQ(bridge->Take(),
              std::vector<std::string>{U + ".YesNoDialog(\"Are you sure you want to quit?\", \"Yes\", \"No\")"});
    // The first argument is the name of the object created above, the second the method on it that
    // takes the answer. "cancel" must clear the showing flag, or no later dialog could open.
    AndroidPlugins::Deliver("AndroidNativeManager", "YesNoDialogResult", "cancel");
    EXPECT_FALSE(AndroidNativeManager::isShowingDialog);
    EXPECT_FALSE(world.isQuitting());
    AndroidNativeManager::OpenQuitDialog();
    EXPECT_EQ(bridge->Take().size(), 1u) << "the next dialog opens";
    AndroidPlugins::Deliver("AndroidNativeManager", "YesNoDialogResult", "yes");
    EXPECT_TRUE(world.isQuitting());
    // The native hook is global and the fixture's destructor body doesn't touch it, so the test
    // clears it here.
    ServiceHooks::SetNative(nullptr);
}

// The Amazon build's push registration through the plug-in: registered once, the id asked
// for every 60 s until there is one, then reported once.
TEST_F(AndroidPluginsTest, TheAmazonRegistrationPollsThePlugInUntilItHasAnId) {
    GameData profile;
    profile.isValid = true;
    profile.userId = 5;
    GameManager::Instance().Init(profile, {});
    auto push = std::make_shared<PushRegistration>(std::make_shared<AmazonMessaging>(), true, "");
    // Registers and asks for the id straight away. With nothing scripted the answer is null, which
    // the wrapper turns into an empty id, so the polling goes on.
    push->StartRegistration();
    EXPECT_EQ(bridge->Take(),
              (std::vector<std::string>{"static com.velmora.amazon.AmazonMessaging.Register()",
                                        "static com.velmora.amazon.AmazonMessaging.getRegistrationId()"}));
    // One second more than the interval, so exactly one further poll falls into this stretch and
    // no new Register call.
    StepSeconds(61);
    EXPECT_EQ(bridge->Take(),
              std::vector<std::string>{"static com.velmora.amazon.AmazonMessaging.getRegistrationId()"});
    // The id appears between two polls, so it is picked up at the next one, about 120 s after the
    // start.
    bridge->results["getRegistrationId"] = "adm-9";
    StepSeconds(61);
    EXPECT_EQ(bridge->Take().size(), 1u);
    // A single action in the whole queue shows that the earlier polls without an id reported
    // nothing.
    ASSERT_EQ(services.connection->queued.size(), 1u);
    EXPECT_EQ(services.connection->queued[0].action, Constants::ACTION_ADD_PUSH_TOKEN_AMAZON);
    EXPECT_EQ(services.connection->queued[0].stringParam1, "adm-9");
}

// The game-request dialog goes through the plug-in on Android, through the social SDK
// elsewhere.
TEST_F(AndroidPluginsTest, TheGameRequestDialogTakesThePlugInOnAndroid) {
    test::SocialFakes social;
    InitFacebookScript::showDialogRequest("Play!", "1,2", "life", "send");
    EXPECT_EQ(bridge->Take().size(), 1u);
    EXPECT_TRUE(social.network->calls.empty());
    AndroidPlugins::SetBridge(nullptr);
    InitFacebookScript::showDialogRequest("Play!", "1,2", "life", "send");
    EXPECT_TRUE(bridge->calls.empty());
    EXPECT_EQ(social.network->calls, std::vector<std::string>{"gameRequest:Play!|1,2|life|send"});
}

}  // namespace
}  // namespace mz
