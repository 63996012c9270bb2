// The headless frame loop main runs, and the frame-time clamp of the windowed loop.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "engine/FrameLoop.h"
#include "engine/StopRequest.h"
#include "engine/World.h"
#include "tests/support/FakeFramePacer.h"

namespace mz {
namespace {

// What the probe saw; kept outside it because quitting frees every component.
struct LoopRecord {
    int updates = 0;
    int quits = 0;
    int updatesAtQuit = -1;
    float lastDelta = -1;
    int stopAtUpdate = -1;  // a stop is requested in this update
};

class LoopProbe : public Component {
public:
    explicit LoopProbe(LoopRecord* record) : record_(record) {}

protected:
    void Update() override {
        ++record_->updates;
        record_->lastDelta = World::Current().deltaTime();
        if (record_->updates == record_->stopAtUpdate) StopRequest::Request();
    }
    void OnApplicationQuit() override {
        ++record_->quits;
        record_->updatesAtQuit = record_->updates;
    }

private:
    LoopRecord* record_;
};

class HeadlessRun : public ::testing::Test {
protected:
    World world{WorldOptions{.steppedClock = true}};
    LoopRecord record;
    Ref<GameObject> object{world.CreateObject("Probe")};

    void SetUp() override {
        StopRequest::Clear();
        object->AddComponent<LoopProbe>(&record);
    }
    void TearDown() override { StopRequest::Clear(); }
};

TEST_F(HeadlessRun, RunsTheFramesAskedForThenQuitsTheWorld) {
    const int ran = FrameLoop::RunHeadless(world, 120);
    EXPECT_EQ(ran, 120);
    EXPECT_EQ(world.frameCount(), 120);
    EXPECT_TRUE(world.isQuitting());
    EXPECT_EQ(record.updates, 120) << "Start in frame 1, then an Update in every frame";
    EXPECT_EQ(record.quits, 1);
    EXPECT_EQ(record.updatesAtQuit, 120) << "quit callbacks come after the last frame";
    EXPECT_FALSE(object) << "quitting destroys every object";
}

TEST_F(HeadlessRun, StepsAFixedSixtiethOfASecond) {
    FrameLoop::RunHeadless(world, 60);
    EXPECT_EQ(record.lastDelta, 1.0f / 60.0f);
    EXPECT_NEAR(world.time(), 1.0f, 1e-4f);
    EXPECT_NEAR(world.realtimeSinceStartup(), 1.0f, 1e-4f) << "a stepped clock moves with the frames";
}

TEST_F(HeadlessRun, ZeroFramesStillRunsTheQuitCallbacks) {
    EXPECT_EQ(FrameLoop::RunHeadless(world, 0), 0);
    EXPECT_EQ(world.frameCount(), 0);
    EXPECT_EQ(record.quits, 1);
}

TEST_F(HeadlessRun, EndsAfterTheFrameInWhichTheWorldWasQuit) {
    // Quit from the end of frame 5, where no component is on the stack.
    world.SetRenderHook([](World& w) {
        if (w.frameCount() == 5) w.Quit();
    });
    test::FakeFramePacer pacer(FrameLoop::kFixedFrameSeconds);
    EXPECT_EQ(FrameLoop::RunHeadless(world, std::nullopt, &pacer), 5);
    EXPECT_EQ(record.quits, 1) << "the loop's own Quit afterwards must not call back again";
}

TEST_F(HeadlessRun, StopRequestEndsAnOpenEndedRunCleanly) {
    record.stopAtUpdate = 30;
    test::FakeFramePacer pacer(FrameLoop::kFixedFrameSeconds);
    EXPECT_EQ(FrameLoop::RunHeadless(world, std::nullopt, &pacer), 30);
    EXPECT_EQ(record.quits, 1);
    EXPECT_EQ(record.updatesAtQuit, 30);
}

// Without a frame count the run is open-ended, and paced: one frame per sixtieth of a
// second of real time, not as many as a core can step.
TEST_F(HeadlessRun, AnOpenEndedRunIsPacedToTheFrameRate) {
    record.stopAtUpdate = 120;
    test::FakeFramePacer pacer(FrameLoop::kFixedFrameSeconds);
    EXPECT_EQ(FrameLoop::RunHeadless(world, std::nullopt, &pacer), 120);
    ASSERT_EQ(pacer.wakeUps.size(), 119u) << "a sleep after every frame but the one that asked to stop";
    EXPECT_NEAR(pacer.now, 119.0 / 60.0, 1e-6);
    EXPECT_NEAR(world.realtimeSinceStartup(), 2.0f, 1e-4f) << "the stepped clock still moves a sixtieth per frame";
}

TEST_F(HeadlessRun, ASignalBeforeTheFirstFrameRunsNoFrameButStillQuits) {
    StopRequest::Request();
    test::FakeFramePacer pacer(FrameLoop::kFixedFrameSeconds);
    EXPECT_EQ(FrameLoop::RunHeadless(world, std::nullopt, &pacer), 0);
    EXPECT_EQ(record.quits, 1);
    EXPECT_TRUE(pacer.wakeUps.empty());
}

TEST_F(HeadlessRun, PollHookRunsOnceBeforeEveryFrame) {
    // Each frame's update must see the poll made for that frame.
    std::vector<std::pair<int, int>> seen;  // (polls so far, frame) at each poll
    int polls = 0;
    FrameLoop::SetPollHook([&] { seen.emplace_back(++polls, world.frameCount()); });
    FrameLoop::RunHeadless(world, 3);
    FrameLoop::SetPollHook({});
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 2}}));
    FrameLoop::Poll();
    EXPECT_EQ(polls, 3) << "an empty hook does nothing";
}

struct ClampCase {
    double measured;  // seconds
    float expected;
};

class FrameTimeClamp : public ::testing::TestWithParam<ClampCase> {};

TEST_P(FrameTimeClamp, KeepsFrameTimeBetweenZeroAndAThirdOfASecond) {
    EXPECT_EQ(FrameLoop::ClampFrameSeconds(GetParam().measured), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, FrameTimeClamp,
                         ::testing::Values(ClampCase{1.0 / 60.0, 1.0f / 60.0f},  // an ordinary frame passes through
                                           ClampCase{0.0, 0.0f}, ClampCase{1.0 / 3.0, 1.0f / 3.0f},  // the limit itself
                                           ClampCase{0.34, 1.0f / 3.0f},                             // just over
                                           ClampCase{12.0, 1.0f / 3.0f},                             // a long stall
                                           ClampCase{-0.5, 0.0f},  // a clock that went back
                                           ClampCase{std::numeric_limits<double>::quiet_NaN(), 0.0f},
                                           ClampCase{std::numeric_limits<double>::infinity(), 1.0f / 3.0f}));
// clang-format on

}  // namespace
}  // namespace mz
