// The browser build's page bridge and start-up against a fake page: start parameters,
// page messages and their senders, the store hand-over, the installed record, the two
// ways into the menu, and the loading spinner.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ChallengeData.h"
#include "data/Constants.h"
#include "data/GameData.h"
#include "data/GameManager.h"
#include "data/InitScript.h"
#include "data/MobilePrefs.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "net/ConnectionManager.h"
#include "services/BrowserManager.h"
#include "services/HostPage.h"
#include "services/InitBrowserScript.h"
#include "services/PreloadLoading.h"
#include "tests/data/PlayerStateFixture.h"
#include "tests/support/FakeHttpTransport.h"

namespace mz {
namespace {

using C = Constants;

// Deliver compares a sender with this string as a whole, so scheme, host, port and the lack of a
// trailing slash all count.
constexpr const char* kHostOrigin = "http://127.0.0.1:8123";

// What the bridge said to the page and to the store flow, in one order.
struct PageLog {
    std::vector<std::string> lines;
};

class FakePage : public IHostPage {
public:
    explicit FakePage(std::shared_ptr<PageLog> log) : log_(std::move(log)) {}
    // An absent parameter leaves the parentheses out and an empty one gives "()", so the two can
    // be told apart in the log.
    void Call(std::string_view functionName, const std::optional<std::string>& param) override {
        log_->lines.push_back("page:" + std::string(functionName) + (param ? "(" + *param + ")" : ""));
    }
    std::string Origin() const override { return kHostOrigin; }

private:
    std::shared_ptr<PageLog> log_;
};

class FakeStoreFlow : public BrowserManager::StoreFlow {
public:
    explicit FakeStoreFlow(std::shared_ptr<PageLog> log) : log_(std::move(log)) {}
    void OnLoadingDone() override { log_->lines.push_back("store:loading done"); }
    // Absent parameters are written as "-", so a message without any reads
    // "store:StoreClosed/-/-".
    void OnStoreMessage(const std::string& name, const std::optional<std::string>& param,
                        const std::optional<std::string>& param2) override {
        log_->lines.push_back("store:" + name + "/" + param.value_or("-") + "/" + param2.value_or("-"));
    }

private:
    std::shared_ptr<PageLog> log_;
};

// A page message as the page's script writes it.
std::string Message(const std::string& name, const std::string& param = "", const std::string& param2 = "") {
    std::string text = "{\"name\":" + Json::Serialize(name);
    // An empty argument leaves its key out altogether, so this helper cannot write a parameter
    // that is present but empty.
    if (!param.empty()) text += ",\"param\":" + Json::Serialize(param);
    if (!param2.empty()) text += ",\"param2\":" + Json::Serialize(param2);
    return text + "}";
}

// The page's start parameter: a synchronisation reply with a player record whose times
// are relative to the server's clock, as the server sends them.
std::string PageRecord(std::int64_t userId, bool firstGameDone = true, const std::string& token = "PAGE-T0KEN") {
    GameData data = GameData::Default();
    data.userId = userId;
    data.coins = 4321;
    data.lastLifeTime = -120;  // two minutes ago
    // Without this entry the player counts as new, and the start-up goes into the first game
    // instead of straight to the menu.
    if (firstGameDone) data.tutorialsDone = {C::TUTORIAL_FIRST_GAME};
    data.challenges.push_back(std::make_shared<ChallengeData>("0123456789abcdef0123456789abcdef", 77, "", "Rival", 3,
                                                              C::CHALLENGE_TYPE_NORMAL, 900, 1, 3600));
    std::string record = data.Serialize();
    // Position 1 is just behind the opening brace, so the serialised record gains one more key at
    // its front: {"coins":1} would become {"authHash":"...","coins":1}. The trailing comma
    // requires that the record is not an empty object.
    record.insert(1, "\"authHash\":" + Json::Serialize(token) + ",");
    return "{\"result\":1,\"sessionId\":\"page-session\",\"gameSessionId\":12,\"data\":" + record +
           ",\"localHistory\":[]}";
}

class BrowserBridgeTest : public test::PlayerStateTest {
protected:
    test::HttpTransportScope<test::FakeHttpTransport> http;
    // Declared before the page and the store flow because their initialisers copy this pointer.
    // Sharing one log is what lets a test check the order between the two.
    std::shared_ptr<PageLog> log = std::make_shared<PageLog>();
    std::shared_ptr<IHostPage> previousPage = BrowserManager::SetPage(std::make_shared<FakePage>(log));
    std::shared_ptr<BrowserManager::StoreFlow> previousStore =
        BrowserManager::SetStoreFlow(std::make_shared<FakeStoreFlow>(log));
    std::vector<std::string> menuRequests;
    // Every scene request gets this same unfinished operation, so the menu stays loading until a
    // test calls FinishMenuLoad.
    std::shared_ptr<AsyncOperation> menuLoad = std::make_shared<AsyncOperation>();
    // Tests as false once the object is destroyed, which is how the tests see that the start-up
    // has finished and removed itself.
    Ref<GameObject> startup;

    BrowserBridgeTest() {
        // The path constant starts with one character that is not part of the object's name, so it
        // is cut off for creation; lookups use the full path.
        GameObject::Create(std::string(BrowserManager::kObjectPath.substr(1)))->AddComponent<BrowserManager>();
        InitScript::SetSceneLoader([this](std::string_view name) {
            menuRequests.emplace_back(name);
            return menuLoad;
        });
    }
    ~BrowserBridgeTest() override {
        // The loader's lambda captures this fixture, so it has to go before the fixture does. The
        // page and the store flow are static as well and return to what they were.
        InitScript::SetSceneLoader(nullptr);
        BrowserManager::SetPage(std::move(previousPage));
        BrowserManager::SetStoreFlow(std::move(previousStore));
    }

    // The first call in a test also makes the bridge ask the page for its parameters, which adds
    // "page:GetHostParams" to the log. There is no null check, so the bridge object must exist.
    BrowserManager& Bridge() { return *BrowserManager::Instance(); }
    // A message from the hosting page.
    void FromPage(const std::string& data) { EXPECT_TRUE(BrowserManager::Deliver(kHostOrigin, data)); }
    // Includes one frame, so the start-up component has already run once when this returns.
    void Launch() {
        startup = Ref<GameObject>(GameObject::Create("InitBrowserScript"));
        startup->AddComponent<InitBrowserScript>();
        Step();
    }
    // Steps until the page hears "LoadingDone" (at most `limit` frames); the frames taken.
    int StepUntilLoadingDone(int limit) {
        int frames = 0;
        // The condition is checked before each step, so the result is 0 if the page has already
        // heard it. Running out of frames returns the limit without failing; callers check the log
        // themselves.
        while (frames < limit && !Said("page:LoadingDone")) {
            Step();
            ++frames;
        }
        return frames;
    }
    bool Said(const std::string& line) const {
        return std::find(log->lines.begin(), log->lines.end(), line) != log->lines.end();
    }
    void FinishMenuLoad() {
        // The start-up holds the same operation, so it sees the change on its next frame.
        menuLoad->isDone = true;
        menuLoad->progress = 1.0f;
    }
};

TEST_F(BrowserBridgeTest, FirstUseAsksThePageOnceAndSetParamsArrivesAHundredthOfASecondLater) {
    // Creating the bridge object alone asks the page nothing; the first Instance call does, and
    // the second doesn't repeat it.
    EXPECT_TRUE(log->lines.empty());
    BrowserManager* bridge = BrowserManager::Instance();
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(BrowserManager::Instance(), bridge);
    EXPECT_EQ(log->lines, (std::vector<std::string>{"page:GetHostParams"}));

    FromPage(Message("SetParams", "{\"result\":1}", "de"));
    EXPECT_EQ(bridge->GAME_DATA, "{\"result\":1}");
    EXPECT_EQ(bridge->LANGUAGE, "de");
    // The texts are stored at once but the flag follows later, so code that waits for the flag
    // finds both texts in place.
    EXPECT_FALSE(bridge->paramsInitialized);
    Step();  // 1/64 s: more than 0.01 s
    EXPECT_TRUE(bridge->paramsInitialized);

    FromPage(Message("SetParams", "later"));
    EXPECT_EQ(bridge->GAME_DATA, "later") << "a later SetParams overwrites";
    EXPECT_EQ(bridge->LANGUAGE, "") << "an absent param2";
}

// Without its object the bridge gives null and refuses even a message from the right origin, and
// the page is not asked for anything.
TEST_F(BrowserBridgeTest, NoBridgeObjectMeansNoBridgeAndNoCall) {
    world.Destroy(world.Find(BrowserManager::kObjectPath));
    Step();
    EXPECT_EQ(BrowserManager::Instance(), nullptr);
    EXPECT_FALSE(BrowserManager::Deliver(kHostOrigin, Message("SetParams", "x")));
    EXPECT_TRUE(log->lines.empty());
}

// FromPage expects Deliver to return true here too: the result says that the sender was accepted,
// not that the message was understood. A parameter must be a string when its key is present, so
// null is rejected as well, and names must match in full and in case.
TEST_F(BrowserBridgeTest, MalformedOrUnknownMessagesChangeNothing) {
    Bridge().GAME_DATA = "kept";
    const std::string cases[] = {
        "",
        "not json",
        "[\"SetParams\",\"x\"]",
        "{\"param\":\"x\"}",
        "{\"name\":7,\"param\":\"x\"}",
        "{\"name\":\"SetParams\",\"param\":5}",
        "{\"name\":\"SetParams\",\"param\":\"x\",\"param2\":{}}",
        "{\"name\":\"SetParams\",\"param\":null}",
        "{\"name\":\"StorePurchaseDone\",\"param\":[1]}",
        Message("SetParam", "x"),
        Message("setparams", "x"),
    };
    for (const std::string& data : cases) {
        FromPage(data);
        Step();
        EXPECT_EQ(Bridge().GAME_DATA, "kept") << data;
        EXPECT_FALSE(Bridge().paramsInitialized) << data;
    }
    // The one line comes from the first Bridge call. The malformed purchase message must not have
    // added a store line.
    EXPECT_EQ(log->lines, (std::vector<std::string>{"page:GetHostParams"}));
}

TEST_F(BrowserBridgeTest, MessagesFromAnyOtherOriginAreDropped) {
    Bridge().GAME_DATA = "kept";
    // Removes the line that the first Bridge call caused, so an empty log at the end means that
    // nothing got through.
    log->lines.clear();
    // Each entry misses the page's origin by one feature, such as the port, the scheme or a
    // trailing slash, or names no origin at all.
    const std::string origins[] = {
        "http://evil.example", "http://127.0.0.1:8124", "https://127.0.0.1:8123", "http://127.0.0.1:8123/", "null", ""};
    for (const std::string& origin : origins) {
        // A complete record is used on purpose: it would be taken from the right sender, so its
        // origin is the sole reason for the refusal.
        EXPECT_FALSE(BrowserManager::Deliver(origin, Message("SetParams", PageRecord(5))));
        EXPECT_FALSE(BrowserManager::Deliver(origin, Message("StorePurchaseDone", "gems", "100")));
        EXPECT_FALSE(BrowserManager::Deliver(origin, Message("StoreClosed")));
        Step();
        EXPECT_EQ(Bridge().GAME_DATA, "kept") << origin;
        EXPECT_FALSE(Bridge().paramsInitialized) << origin;
    }
    EXPECT_TRUE(log->lines.empty()) << "not a store message reached the store";

    // The counter-check: the same store messages from the page's own origin do arrive, so the
    // empty log above isn't due to their content.
    FromPage(Message("StorePurchaseDone", "gems", "100"));
    FromPage(Message("StoreClosed"));
    EXPECT_EQ(log->lines, (std::vector<std::string>{"store:StorePurchaseDone/gems/100", "store:StoreClosed/-/-"}));
}

TEST_F(BrowserBridgeTest, WithoutAHostingPageNoMessageIsTaken) {
    Bridge();
    // With no page there is no origin to compare with, so even the usual one is refused.
    BrowserManager::SetPage(nullptr);
    EXPECT_FALSE(BrowserManager::Deliver(kHostOrigin, Message("SetParams", "x")));
    EXPECT_EQ(Bridge().GAME_DATA, "");
}

// The store flow must hear of the finished loading before the page does; the shared log makes that
// order visible.
TEST_F(BrowserBridgeTest, LoadingDoneHandsOverToTheStoreFirst) {
    Bridge().LoadingDone();
    EXPECT_EQ(log->lines, (std::vector<std::string>{"page:GetHostParams", "store:loading done", "page:LoadingDone"}));
}

TEST_F(BrowserBridgeTest, StartUpWaitsWithoutSynchronisingUntilAValidRecordArrives) {
    Launch();
    EXPECT_TRUE(InitScript::INITIALIZING);
    EXPECT_EQ(services.windows->clearCalls, 1);
    EXPECT_EQ(log->lines, (std::vector<std::string>{"page:GetHostParams"})) << "the first frame asks the page";

    // Nothing readable, then a record of no user: the start-up keeps waiting.
    for (const std::string& param : {std::string("garbage"), std::string("{\"result\":1}"), PageRecord(0)}) {
        FromPage(Message("SetParams", param));
        // Thirty frames are almost half a second, far longer than the short delay before
        // parameters count as set, so a record that was going to be accepted would have been by
        // now.
        Step(30);
        EXPECT_TRUE(startup) << param;
        EXPECT_TRUE(menuRequests.empty()) << param;
    }
    EXPECT_EQ(services.connection->synchronizeCalls, 0) << "no registration of a player of this browser's own";
    EXPECT_FALSE(MobilePrefs::Instance().IsUserRegistered());
    EXPECT_FALSE(Said("page:LoadingDone"));

    // The start-up is still waiting after three unusable parameters, and a later SetParams with a
    // real user id lets it go on.
    FromPage(Message("SetParams", PageRecord(4242, true, "PAGE-T0KEN")));
    Step(2);
    EXPECT_EQ(Gm().Coins(), 4321);
    EXPECT_EQ(MobilePrefs::Instance().UserId(), 4242) << "the page's player is adopted as the registration";
    EXPECT_EQ(MobilePrefs::Instance().AuthHash(), "PAGE-T0KEN");
    EXPECT_TRUE(MobilePrefs::Instance().IsUserRegistered());
    EXPECT_EQ(services.connection->synchronizeCalls, 1) << "and only then synchronised";
    ConnectionManager* client = ConnectionManager::Instance();
    // Both session values come from the reply around the player record, so the client continues
    // the page's session instead of opening its own.
    EXPECT_EQ(client->SessionId(), "page-session");
    EXPECT_EQ(client->GameDataSessionId(), 12);
    EXPECT_TRUE(client->IsSynchronized());
}

// The record holds times relative to the server's clock, and installing it adds the current time
// once: -120 becomes kNow - 120, and a challenge's 3600 becomes kNow + 3600. Left relative, the
// challenge would look long expired.
TEST_F(BrowserBridgeTest, TheInstalledRecordsTimesAreAbsolute) {
    Launch();
    FromPage(Message("SetParams", PageRecord(4242)));
    Step(2);
    EXPECT_EQ(Gm().LastLifeTime(), test::kNow - 120);
    const auto& challenges = Gm().Challenges();
    const auto page = std::find_if(challenges.begin(), challenges.end(), [](const auto& c) {
        return c->challengeId == std::optional<std::string>("0123456789abcdef0123456789abcdef");
    });
    // Stops before the iterator is dereferenced if the challenge wasn't installed.
    ASSERT_NE(page, challenges.end());
    EXPECT_EQ((*page)->validUntil, test::kNow + 3600);
    const auto valid = Gm().GetValidChallenges();
    EXPECT_NE(std::find(valid.begin(), valid.end(), *page), valid.end()) << "current for the next hour";
    // Reads the saved profile back, to show that the converted time was stored and not the
    // relative one.
    const GameData stored = StoredProfile();
    EXPECT_EQ(stored.lastLifeTime, test::kNow - 120) << "stored as it is held";
}

TEST_F(BrowserBridgeTest, ReturningPlayerReachesTheMenuAndThePageHearsInTheSameFrame) {
    Launch();
    FromPage(Message("SetParams", PageRecord(4242, true)));
    // 0.01 s to the parameters, 0.1 s to the menu load.
    int frames = 0;
    // The cap of 64 frames, one second, keeps a start-up that doesn't ask for the menu from
    // hanging the test.
    while (menuRequests.empty() && frames < 64) {
        Step();
        ++frames;
    }
    EXPECT_EQ(menuRequests, (std::vector<std::string>{"menu"}));
    // With a delay of 0.1 s and frames of 1/64 s, the request can come in frame 7 at the earliest
    // (0.109 s) and in frame 10 at the latest (0.156 s). The spare frames cover the wait for the
    // parameters.
    EXPECT_GE(frames * test::kFrame, InitBrowserScript::kMenuDelay);
    EXPECT_LE(frames * test::kFrame, InitBrowserScript::kMenuDelay + 4 * test::kFrame);
    Step(5);
    EXPECT_TRUE(startup) << "waits for the load";
    // Forgets the events of the start-up so far, so that the count below covers only those caused
    // by the finished load.
    events.Clear();

    FinishMenuLoad();
    Step();
    EXPECT_TRUE(Said("page:LoadingDone")) << "in the frame the load is done";
    EXPECT_FALSE(startup);
    EXPECT_FALSE(InitScript::INITIALIZING);
    EXPECT_EQ(services.analytics->ensureStartedCalls, 1);
    // Events queued in one frame are seen by the recorder in the next, hence the extra step.
    Step();
    ASSERT_EQ(events.Of<ValueUpdateEvent>().size(), 2u) << "both refreshes were queued in that same frame";
    EXPECT_EQ(events.Of<ValueUpdateEvent>()[0].type, ValueUpdateEvent::ALL);
    EXPECT_FALSE(events.Of<ValueUpdateEvent>()[0].animate);
    EXPECT_TRUE(events.Of<ValueUpdateEvent>()[1].animate);
    // A returning player gets no window event, unlike the new player in the next test.
    EXPECT_TRUE(events.Of<WindowEvent>().empty());
}

TEST_F(BrowserBridgeTest, NewPlayerGetsTheFirstGameAndLoadingDoneAboutAFifthOfASecondLater) {
    Launch();
    FromPage(Message("SetParams", PageRecord(4242, false)));
    // Twelve frames are 0.1875 s, enough for the parameter wait and the menu delay together.
    Step(12);
    ASSERT_EQ(menuRequests.size(), 1u);
    events.Clear();
    FinishMenuLoad();
    Step();
    EXPECT_FALSE(Said("page:LoadingDone"));
    // Lets the window events queued in the previous frame reach the recorder. It also counts
    // towards the delay measured below.
    Step();
    std::vector<std::string> windows;
    for (const auto& w : events.Of<WindowEvent>()) windows.push_back(w.name + "/" + w.action);
    EXPECT_EQ(windows, (std::vector<std::string>{"TournamentsStarter/Hide", "StartGame/Call"}));
    EXPECT_FALSE(events.Of<WindowEvent>()[0].animate);

    // The 1 is the frame just stepped by hand. In frames of 1/64 s the allowed range of 0.2 to 0.3
    // s means 13 to 19 frames.
    const int frames = 1 + StepUntilLoadingDone(64);
    EXPECT_TRUE(Said("page:LoadingDone"));
    EXPECT_GE(frames * test::kFrame, 0.2f);
    EXPECT_LE(frames * test::kFrame, 0.3f);
    EXPECT_FALSE(startup);
    EXPECT_EQ(log->lines.back(), "page:LoadingDone");
    // The two ways into the menu must not both report; the page hears it once.
    EXPECT_EQ(std::count(log->lines.begin(), log->lines.end(), "page:LoadingDone"), 1);
}

// The spinner's angle about z, in degrees.
float SpinnerAngle(const GameObject& sprite) {
    // The conversion may give the same direction as -45 or as 315, so compare the result through
    // AngleApart, not directly.
    return EulerAngles(sprite.transform().localRotation()).z;
}
// How far apart two angles are, the short way round.
float AngleApart(float a, float b) {
    // The remainder lies between -180 and 180, so full turns drop out: 315 against -45 differs by
    // 360, which becomes 0.
    return std::abs(std::remainder(a - b, 360.0f));
}

class PreloadLoadingTest : public test::WorldFixture {
protected:
    GameObject* root = world.CreateObject("Loading");
    GameObject* sprite = world.CreateObject("Sprite", root);
    PreloadLoading* spinner = nullptr;

    // Assigns the sprite before the world's first step, so the spinner has it when it starts.
    void SetUp() override {
        spinner = root->AddComponent<PreloadLoading>();
        spinner->sprite = Ref<GameObject>(sprite);
    }
};

TEST_F(PreloadLoadingTest, StepsAnEighthClockwiseAndTheNinthStepLooksLikeTheFirst) {
    struct Case {
        float frame;
        int rotation;
        float angle;
    };
    // Time adds up across frames, and each 0.2 s makes one step. After 0.1 and 0.15 s the sum is
    // 0.25, giving one step with 0.05 left; 0.21 more gives the second with 0.06 left. That
    // remainder keeps the later 0.2 s frames clear of rounding at the limit. The step number
    // itself runs on past 8 without wrapping.
    const Case cases[] = {
        {0.1f, 0, 0.0f},   {0.15f, 1, -45.0f}, {0.21f, 2, -90.0f}, {0.2f, 3, -135.0f}, {0.2f, 4, 180.0f},
        {0.2f, 5, 135.0f}, {0.2f, 6, 90.0f},   {0.2f, 7, 45.0f},   {0.2f, 8, 0.0f},    {0.2f, 9, -45.0f},
    };
    world.Step(0.0f);  // the spinner's start
    for (const Case& c : cases) {
        world.Step(c.frame);
        EXPECT_EQ(spinner->rotation, c.rotation) << c.frame;
        EXPECT_LT(AngleApart(SpinnerAngle(*sprite), c.angle), 0.01f) << "step " << c.rotation;
    }
}

TEST_F(PreloadLoadingTest, ALongFrameTakesEveryStepItCovers) {
    world.Step(0.0f);
    // 0.45 s holds two steps and leaves 0.05 s. The next frame of 1 s brings the sum to 1.05 s,
    // five more steps, so the number is 7 and 0.05 s is left again. Seven eighths clockwise looks
    // the same as 45 degrees the other way.
    world.Step(0.45f);
    EXPECT_EQ(spinner->rotation, 2);
    EXPECT_LT(AngleApart(SpinnerAngle(*sprite), -90.0f), 0.01f);
    world.Step(1.0f);
    EXPECT_EQ(spinner->rotation, 7);
    EXPECT_LT(AngleApart(SpinnerAngle(*sprite), 45.0f), 0.01f);
    EXPECT_NEAR(spinner->time, 0.05f, 1e-4f);
}

}  // namespace
}  // namespace mz
