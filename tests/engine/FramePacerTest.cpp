// Frames spaced in real time: each frame's slot is waited out, a late frame is not made
// up by a burst, and a stop request ends the wait.

#include <gtest/gtest.h>

#include <vector>

#include "engine/FramePacer.h"
#include "engine/StopRequest.h"
#include "tests/support/FakeFramePacer.h"

namespace mz {
namespace {

struct PaceCase {
    const char* name;
    std::vector<double> work;     // s of each frame's own work
    std::vector<double> wakeUps;  // s at which the pacer wakes after each frame; -1: no sleep
};

class FramePacing : public ::testing::TestWithParam<PaceCase> {};

TEST_P(FramePacing, WaitsOutEachSlotAndRestartsAfterALateFrame) {
    test::FakeFramePacer pacer(0.1);
    std::vector<double> seen;
    for (const double work : GetParam().work) {
        const std::size_t before = pacer.wakeUps.size();
        pacer.Work(work);
        pacer.EndFrame();
        seen.push_back(pacer.wakeUps.size() > before ? pacer.wakeUps.back() : -1);
    }
    ASSERT_EQ(seen.size(), GetParam().wakeUps.size());
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], GetParam().wakeUps[i], 1e-9) << "frame " << i;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Frames, FramePacing, ::testing::Values(
    PaceCase{"IdleFramesOnePerSlot", {0, 0, 0, 0}, {0.1, 0.2, 0.3, 0.4}},
    PaceCase{"WorkCountsAgainstTheSlot", {0.03, 0.04, 0.09}, {0.13, 0.23, 0.33}},
    PaceCase{"AFrameFillingItsSlotExactlyDoesNotSleep", {0, 0.1, 0}, {0.1, -1, 0.3}},
    PaceCase{"ALateFrameIsNotMadeUpByABurst", {0, 0.35, 0, 0}, {0.1, -1, 0.55, 0.65}},
    PaceCase{"SlightlyLateFramesCatchUpWithinASlot", {0, 0.15, 0.02}, {0.1, -1, 0.3}}),
    [](const ::testing::TestParamInfo<PaceCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(FramePacer, AStopRequestEndsTheWait) {
    StopRequest::Clear();
    test::FakeFramePacer pacer(0.1);
    // The signal comes while the pacer sleeps; the sleep returns early (EINTR).
    pacer.onSleep = [&pacer] {
        StopRequest::Request();
        pacer.now -= 0.05;  // woken before the slot ends
    };
    pacer.EndFrame();
    EXPECT_EQ(pacer.wakeUps.size(), 1u) << "not sent back to sleep";
    EXPECT_TRUE(StopRequest::Requested());
    StopRequest::Clear();
}

}  // namespace
}  // namespace mz
