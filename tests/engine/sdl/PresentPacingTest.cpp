// Pacing the window's frames: only once frames are seen to come faster than the
// display refreshes (presenting does not wait), or from the start without vsync.

#include <gtest/gtest.h>

#include "engine/sdl/PresentPacing.h"
#include "tests/support/FakeFramePacer.h"

namespace mz {
namespace {

constexpr double kRefresh = 1.0 / 60.0;

struct Paced {
    PresentPacing pacing;
    test::FakeFramePacer* pacer;
};

Paced Make(bool vsync) {
    auto pacer = std::make_unique<test::FakeFramePacer>(kRefresh);
    test::FakeFramePacer* raw = pacer.get();
    return {PresentPacing(vsync, kRefresh, std::move(pacer)), raw};
}

TEST(PresentPacing, FramesThatComeFasterThanTheRefreshAreThenPacedToIt) {
    Paced run = Make(true);
    // A present that returns at once: 2 ms from one frame to the next.
    for (int i = 0; i < PresentPacing::kQuickFrames - 1; ++i) {
        run.pacer->Work(0.002);
        run.pacing.EndFrame(0.002);
    }
    EXPECT_FALSE(run.pacing.pacing());
    EXPECT_TRUE(run.pacer->wakeUps.empty()) << "no wait while presenting may still block";
    run.pacer->Work(0.002);
    run.pacing.EndFrame(0.002);
    EXPECT_TRUE(run.pacing.pacing());
    // From then on each frame waits out its slot: frames a refresh apart.
    const double before = run.pacer->now;
    for (int i = 0; i < 10; ++i) {
        run.pacer->Work(0.002);
        run.pacing.EndFrame(0.002);
    }
    EXPECT_NEAR(run.pacer->now - before, 10 * kRefresh, kRefresh);
}

TEST(PresentPacing, APresentThatWaitsForTheRefreshIsLeftAlone) {
    struct Case {
        const char* name;
        double interval;  // s between frames
    };
    for (const Case c : {Case{"a refresh apart, with jitter", 0.9 * kRefresh}, Case{"slower than the refresh", 0.030},
                         Case{"a refresh apart", kRefresh}}) {
        SCOPED_TRACE(c.name);
        Paced run = Make(true);
        for (int i = 0; i < 5 * PresentPacing::kQuickFrames; ++i) run.pacing.EndFrame(c.interval);
        EXPECT_FALSE(run.pacing.pacing());
        EXPECT_TRUE(run.pacer->wakeUps.empty());
    }
}

TEST(PresentPacing, ASlowFrameAmongQuickOnesStartsTheCountAgain) {
    Paced run = Make(true);
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < PresentPacing::kQuickFrames - 1; ++i) run.pacing.EndFrame(0.002);
        run.pacing.EndFrame(kRefresh);  // one frame that waited for the display
    }
    EXPECT_FALSE(run.pacing.pacing());
}

TEST(PresentPacing, WithoutVsyncEveryFrameIsPacedFromTheFirst) {
    Paced run = Make(false);
    EXPECT_TRUE(run.pacing.pacing());
    run.pacing.EndFrame(0.0);
    run.pacing.EndFrame(0.001);
    EXPECT_EQ(run.pacer->wakeUps.size(), 2u) << "each frame waits out its slot";
    EXPECT_NEAR(run.pacer->now, 2 * kRefresh, 1e-9);
}

}  // namespace
}  // namespace mz
