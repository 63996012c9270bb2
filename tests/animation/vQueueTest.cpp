// Sequences: one step per frame, waits counted in frame time, repeat, stop.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "animation/vQueue.h"
#include "animation/vTween.h"
#include "engine/GameObject.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

using E = vEasing::EaseType;

// Callbacks made by Mark log their name with the world's frame number, which lets the tests
// compare exact frames. The sequence is a component on obj, so counting those components tells
// whether it has removed itself.
class vQueueTest : public test::WorldFixture {
protected:
    GameObject* obj = world.CreateObject("sequenced");
    std::vector<std::pair<std::string, int>> calls;  // (what, frame)

    // The name is captured by value because the callback runs frames after this call has returned.
    std::function<void()> Mark(std::string what) {
        return [this, what] { calls.emplace_back(what, world.frameCount()); };
    }
    std::vector<int> FramesOf(const std::string& what) const {
        std::vector<int> out;
        for (const auto& [w, f] : calls)
            if (w == what) out.push_back(f);
        return out;
    }
    int QueueCount() const { return static_cast<int>(obj->GetComponents<vQueue>().size()); }
    void Step8(int frames) {
        // 0.125 is exact in binary, so four frames add up to exactly 0.5 s and no wait ends a
        // frame late through rounding.
        for (int i = 0; i < frames; ++i) world.Step(0.125f);
    }
};

// "f" runs in frame 1, and its 0.5 s wait lasts four frames, which puts "g" in frame 5. The
// component still exists then and goes one frame later.
TEST_F(vQueueTest, WaitsAfterEachStepAndRemovesItselfAfterTheLast) {
    vQueue* q = vQueue::AddQueue(obj);
    q->AddFunction(Mark("f"), 0.5f);
    q->AddFunction(Mark("g"));
    Step8(5);
    EXPECT_EQ(FramesOf("f"), std::vector<int>{1});
    EXPECT_EQ(FramesOf("g"), std::vector<int>{5});
    EXPECT_EQ(QueueCount(), 1);
    Step8(1);
    EXPECT_EQ(QueueCount(), 0);  // gone after frame 6
}

// Refilling takes the place of removal: "g" ends the pass in frame 5 and "f" starts the next in
// frame 6. Each pass is thus five frames long.
TEST_F(vQueueTest, RepeatRefillsInTheFrameAfterTheLastStep) {
    vQueue* q = vQueue::AddQueue(obj, true);
    q->AddFunction(Mark("f"), 0.5f);
    q->AddFunction(Mark("g"));
    Step8(15);
    EXPECT_EQ(FramesOf("f"), (std::vector<int>{1, 6, 11}));
    EXPECT_EQ(FramesOf("g"), (std::vector<int>{5, 10, 15}));
    EXPECT_EQ(QueueCount(), 1);
}

TEST_F(vQueueTest, RepeatWaitsTheLastStepsDelay) {
    vQueue* q = vQueue::AddQueue(obj, true);
    // 0.25 s is two frames, so the step runs every second frame. The refill adds no frame to the
    // wait.
    q->AddFunction(Mark("f"), 0.25f);
    Step8(7);
    EXPECT_EQ(FramesOf("f"), (std::vector<int>{1, 3, 5, 7}));
}

TEST_F(vQueueTest, StepsWithoutDelayRunInConsecutiveFrames) {
    vQueue* q = vQueue::AddQueue(obj);
    q->AddFunction(Mark("a"));
    q->AddFunction(Mark("b"));
    q->AddFunction(Mark("c"));
    Step(3);
    EXPECT_EQ(calls, (std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 2}, {"c", 3}}));
}

TEST_F(vQueueTest, DelayStepOnlyWaits) {
    vQueue* q = vQueue::AddQueue(obj);
    q->AddDelay(0.25f);
    q->AddFunction(Mark("after"), 0.5f);
    // The sum includes the 0.5 s wait after the last step, although nothing runs behind it.
    EXPECT_EQ(q->GetTime(), 0.75f);
    Step8(4);
    EXPECT_EQ(FramesOf("after"), std::vector<int>{3});
}

// The tween is a component of its own once its step has run, so Stop cannot reach it. The single
// frame before Stop is needed to start it; the eight after it cover its 0.5 s.
TEST_F(vQueueTest, StopDropsTheRemainingStepsButStartedTweensGoOn) {
    vQueue* q = vQueue::AddQueue(obj);
    q->AddTween(obj, vTweenParams::BuildF(0, 2, 0.5f, E::linear, "vtuLocalScale"));
    q->AddFunction(Mark("later"));
    Step8(1);
    vQueue::Stop(obj);
    EXPECT_EQ(QueueCount(), 0);
    Step8(8);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(obj->transform().localScale(), Vector3(2, 2, 2));  // the tween reached its end
}

TEST_F(vQueueTest, TweenStepGoesOnItsOwnTargetObject) {
    GameObject* other = world.CreateObject("other");
    vQueue* q = vQueue::AddQueue(obj);
    // Start and end are both 3, so the scale is known as soon as the tween begins, whatever its
    // progress.
    q->AddTween(other, vTweenParams::BuildF(3, 3, 1, E::linear, "vtuLocalScale"));
    Step();
    EXPECT_EQ(other->GetComponents<vTween>().size(), 1u);
    EXPECT_TRUE(obj->GetComponents<vTween>().empty());
    EXPECT_EQ(other->transform().localScale(), Vector3(3, 3, 3));
}

TEST_F(vQueueTest, RepeatedTweenStepUsesTheSameRecordEachPass) {
    vQueue* q = vQueue::AddQueue(obj, true);
    int completions = 0;
    // The tween lasts two frames and the step waits four, so each tween is done before the next
    // pass begins. Frame 9 starts the third one, which sets the scale back to 0 and has not
    // completed.
    q->AddTween(obj, vTweenParams::BuildF(0, 1, 0.25f, E::linear, "vtuLocalScale", {}, false, [&] { ++completions; }),
                0.5f);
    Step8(9);  // passes start in frames 1, 5, 9
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(obj->transform().localScale(), Vector3(0, 0, 0));  // the third pass just began
}

TEST_F(vQueueTest, FunctionWithArgumentGetsThatArgumentOnly) {
    vQueue* q = vQueue::AddQueue(obj);
    std::vector<int> got;
    q->AddFunction([&](const std::any& a) { got.push_back(std::any_cast<int>(a)); }, std::any(42));
    Step();
    EXPECT_EQ(got, std::vector<int>{42});
}

TEST_F(vQueueTest, StepsAppendedWhileRunningJoinTheCurrentPass) {
    vQueue* q = vQueue::AddQueue(obj);
    // q is captured by value because the step outlives the local variable's use here. The appended
    // step runs in the very next frame.
    q->AddFunction([&, q] {
        calls.emplace_back("first", world.frameCount());
        q->AddFunction(Mark("appended"));
    });
    Step(2);
    EXPECT_EQ(FramesOf("appended"), std::vector<int>{2});
    // Steps that have run stay in the list. Reading q is still valid because the sequence removes
    // itself one frame after its last step.
    EXPECT_EQ(q->items.size(), 2u);
}

// The callback stops the very component that is calling it, so the update must not go on to the
// next step after the callback returns.
TEST_F(vQueueTest, StepThatStopsItsOwnSequenceIsSafe) {
    vQueue* q = vQueue::AddQueue(obj);
    q->AddFunction([&] { vQueue::Stop(obj); });
    q->AddFunction(Mark("never"));
    Step(4);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(QueueCount(), 0);
}

// An empty pass must neither remove the component nor refill without end inside a single frame.
TEST_F(vQueueTest, RepeatingSequenceWithoutStepsStaysAndDoesNothing) {
    vQueue::AddQueue(obj, true);
    Step(10);
    EXPECT_EQ(QueueCount(), 1);
}

// The wait of two frames begins after frame 1. Frames 2 to 5 pass while the object is inactive and
// do not count, so the wait uses frames 6 and 7 and "b" runs in frame 7 instead of 3.
TEST_F(vQueueTest, SequenceOnAnInactiveObjectStandsStill) {
    vQueue* q = vQueue::AddQueue(obj);
    q->AddFunction(Mark("a"), 0.25f);
    q->AddFunction(Mark("b"));
    Step8(1);
    obj->SetActive(false);
    Step8(4);
    obj->SetActive(true);
    EXPECT_TRUE(FramesOf("b").empty());
    Step8(2);
    EXPECT_EQ(FramesOf("b"), std::vector<int>{7});
}

}  // namespace
}  // namespace mz
