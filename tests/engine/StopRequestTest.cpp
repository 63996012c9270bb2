// A stop asked for from outside (a signal): the handlers only set the flag, and a scene
// load in progress gives up between objects instead of holding the game up.

#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/StopRequest.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

// Asks for a stop while it is being read, as a signal arriving in the middle of a load.
class StopWhileLoading : public ComponentOf<StopWhileLoading> {
public:
    // The scene load creates the components itself, so the test has no instance to ask. A static
    // counter is reachable without one, but it carries over between loads and must be set back to
    // 0 before a count is taken.
    static inline int loaded = 0;
    void Load(const ComponentParams& p) override {
        ++loaded;
        // The request is made inside Load, so the component that asks is itself counted: a stop in
        // the 10th object leaves the counter at 10, not 9.
        if (p.Bool("stop", false)) StopRequest::Request();
    }
};

class StopRequestTest : public test::WorldFixture {
protected:
    test::TempAssets assets;
    void SetUp() override {
        // The request is reached through static functions and outlasts a test. It is cleared here
        // and again in TearDown, since a leftover one would make the next scene load give up.
        StopRequest::Clear();
        StopWhileLoading::loaded = 0;
        ComponentRegistry::Global().Register<StopWhileLoading>("StopWhileLoading");
        // 50 roots; the stop comes while the 10th is read.
        std::string objects;
        // The objects are named R1 to R50, and i == 10 alone writes "stop": true. The comma goes
        // before every object but the first, which keeps the array valid JSON.
        for (int i = 1; i <= 50; ++i) {
            if (i > 1) objects += ",";
            objects += R"({"name": "R)" + std::to_string(i) +
                       R"(", "components": [{"type": "StopWhileLoading", "stop": )" + (i == 10 ? "true" : "false") +
                       "}]}";
        }
        assets.Write("scenes/long.json", R"({"objects": [)" + objects + "]}");
        assets.Write("scenes/short.json", R"({"objects": [{"name": "Short"}]})");
    }
    void TearDown() override { StopRequest::Clear(); }
};

TEST_F(StopRequestTest, SignalsSetTheRequestAndSayWhichOne) {
    // The handlers in force before the test are kept here and put back at its end, so that an
    // interrupt during later tests acts as it did before.
    struct sigaction before[2] = {};
    ::sigaction(SIGINT, nullptr, &before[0]);
    ::sigaction(SIGTERM, nullptr, &before[1]);
    StopRequest::InstallSignalHandlers();
    for (const int number : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(number);
        // Without this the second round would find the request of the first still set and pass
        // without its own signal.
        StopRequest::Clear();
        ASSERT_FALSE(StopRequest::Requested());
        ::raise(number);  // handled: the test goes on
        EXPECT_TRUE(StopRequest::Requested());
        EXPECT_EQ(StopRequest::Signal(), number);
    }
    StopRequest::Clear();
    StopRequest::Request();
    // The loop ended with SIGINT recorded, so a 0 here also shows that the earlier signal's number
    // does not linger.
    EXPECT_EQ(StopRequest::Signal(), 0) << "a request from code names no signal";
    ::sigaction(SIGINT, &before[0], nullptr);
    ::sigaction(SIGTERM, &before[1], nullptr);
}

TEST_F(StopRequestTest, LoadsGiveUpBetweenObjectsAndLeaveTheWorldAsItWas) {
    // This gives the world one scene and one object that must both survive the loads given up
    // below.
    ASSERT_TRUE(world.LoadScene("short"));
    struct Case {
        const char* name;
        LoadSceneMode mode;
    };
    // clang-format off
    const Case cases[] = {
        {"single", LoadSceneMode::Single},
        {"additive", LoadSceneMode::Additive},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StopRequest::Clear();
        StopWhileLoading::loaded = 0;
        test::LogCapture log;
        EXPECT_FALSE(world.LoadScene("long", c.mode));
        EXPECT_TRUE(world.lastLoadStopped());
        // Each root has one component, so 10 loads mean that the roots R11 to R50 were not
        // reached.
        EXPECT_EQ(StopWhileLoading::loaded, 10) << "nothing after the stop is read";
        EXPECT_EQ(world.sceneCount(), 1);
        EXPECT_NE(world.Find("/Short"), nullptr) << "a single load given up unloads nothing";
        EXPECT_EQ(world.Find("R1"), nullptr);
        EXPECT_FALSE(log.Any(LogLevel::Error)) << "giving up is not a failure";
    }
    // A load that gives up does not take the request back; it stands until cleared, and the load
    // below would give up as well.
    StopRequest::Clear();
    EXPECT_TRUE(world.LoadScene("short", LoadSceneMode::Additive));
    EXPECT_FALSE(world.lastLoadStopped()) << "the next load starts afresh";
}

TEST_F(StopRequestTest, BackgroundLoadGivenUpStaysNotDoneRatherThanFailed) {
    auto op = world.LoadSceneAsync("long");
    // The stop is raised by the scene's own 10th object, so this step is where the background load
    // runs into it.
    Step();
    EXPECT_FALSE(op->isDone) << "a failed load would send the game down its error path";
    EXPECT_FALSE(op->failed);
    EXPECT_EQ(world.Find("R1"), nullptr);
}

TEST_F(StopRequestTest, CheckingASceneGivesUpTooAndBuildsNothingIntoTheWorld) {
    const int scenes = world.sceneCount();
    std::string error;
    EXPECT_FALSE(world.CheckScene("long", error));
    EXPECT_TRUE(world.lastLoadStopped());
    // The check of the long scene left the request set, so it is cleared before the short one is
    // checked.
    StopRequest::Clear();
    EXPECT_TRUE(world.CheckScene("short", error)) << error;
    EXPECT_EQ(world.sceneCount(), scenes);
    EXPECT_TRUE(world.RootObjects().empty());
}

TEST_F(StopRequestTest, InstantiatingOutsideASceneLoadIsNotGivenUp) {
    assets.Write("templates/piece.json",
                 R"({"name": "Piece", "components": [{"type": "StopWhileLoading", "stop": true}]})");
    // The request is set before the template is even loaded, and the piece asks for another as it
    // is built; neither keeps Instantiate from returning an object.
    StopRequest::Request();
    const auto piece = Template::Load("piece");
    ASSERT_NE(piece, nullptr);
    EXPECT_NE(world.Instantiate(*piece), nullptr) << "the last frame before quitting still gets its objects";
}

}  // namespace
}  // namespace mz
