// Frame timers and the two delayed-destroy components.

#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "foundation/DelayedDestroyScript.h"
#include "foundation/ScheduleDestroyScript.h"
#include "foundation/ThreadsafeTimer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

using Callback = ThreadsafeTimer::Callback;
using Journal = std::vector<std::string>;

// A component whose methods are used as comparable timer callbacks.
class Ticker : public Component {
public:
    // Must be set before a callback of this component fires, because the methods dereference it
    // unchecked. MakeTicker() points it at the fixture's journal.
    Journal* journal = nullptr;
    std::string label;
    void Tick() { journal->push_back(label + ".Tick"); }
    // The cast throws std::bad_any_cast unless the record carries exactly an int, so records using
    // this callback must be added with an int parameter.
    void TickWith(const std::any& p) {
        journal->push_back(label + ".TickWith:" + std::to_string(std::any_cast<int>(p)));
    }
    void Tock() { journal->push_back(label + ".Tock"); }
};

class ThreadsafeTimerTest : public test::WorldFixture {
protected:
    // Shared by the test body, the Note() lambdas and the Ticker components; the order of its
    // entries is the order in which callbacks ran.
    Journal journal;
    // Runs before the fixture's members are destroyed, so the world has quit while the journal
    // that callbacks point to still exists.
    void TearDown() override { world.Quit(); }

    // Passes with a chosen frame time; returns the 1-based pass numbers in which `label` fired.
    std::vector<int> PassesFiring(const std::string& label, float frame, int passes) {
        // Clears the journal before each pass, so entries made earlier are lost and afterwards it
        // holds just those of the last pass. A label that fires twice in one pass is listed twice.
        std::vector<int> fired;
        for (int pass = 1; pass <= passes; ++pass) {
            journal.clear();
            world.Step(frame);
            for (const auto& j : journal)
                if (j == label) fired.push_back(pass);
        }
        return fired;
    }
    // The label is copied into the callback, but the journal is reached through the fixture
    // pointer, so the callback must not run after the fixture is gone.
    Callback Note(const std::string& label) {
        return [this, label] { journal.push_back(label); };
    }
    // Each ticker sits on an object of its own, so a test can destroy one target without touching
    // another. The returned pointer is not owning and dies with that object.
    Ticker* MakeTicker(const std::string& label) {
        auto* t = world.CreateObject(label)->AddComponent<Ticker>();
        t->journal = &journal;
        t->label = label;
        return t;
    }
};

// The global timer lives in the persistent scene and has destroyOnEmpty off, so running out of
// records does not remove it, unlike the timers made by Add().
TEST_F(ThreadsafeTimerTest, InstanceIsOneGlobalTimerKeptAcrossSceneLoads) {
    ThreadsafeTimer* timer = ThreadsafeTimer::Instance();
    EXPECT_EQ(ThreadsafeTimer::Instance(), timer);
    EXPECT_EQ(timer->gameObject().name(), "ThreadsafeTimer");
    EXPECT_EQ(timer->gameObject().scene(), &world.persistentScene());
    EXPECT_FALSE(timer->destroyOnEmpty);
}

// The call happens inside Later() or Repeat() itself: got becomes 7, then 7 + 1 = 8. Repeat() with
// such a delay calls once and leaves no record, so the lambdas may capture the loop's local by
// reference.
TEST_F(ThreadsafeTimerTest, ZeroOrNegativeDelayCallsAtOnceWithTheParamAndAddsNothing) {
    ThreadsafeTimer* timer = ThreadsafeTimer::Instance();
    for (float seconds : {0.0f, -1.0f}) {
        int got = 0;
        timer->Later(
            seconds, [&](const std::any& p) { got = std::any_cast<int>(p); }, 7);
        EXPECT_EQ(got, 7) << seconds;
        timer->Repeat(
            seconds, [&](const std::any& p) { got += std::any_cast<int>(p); }, 1);
        EXPECT_EQ(got, 8) << seconds;
    }
    EXPECT_EQ(timer->PendingCount(), 0u);
    EXPECT_TRUE(PassesFiring("x", 1.0f, 3).empty());
}

// Steps of 0.125 are exact in binary, so four passes bring 0.5 to exactly 0 and the record does
// not fire. The fifth takes it below 0 and it does.
TEST_F(ThreadsafeTimerTest, RecordFiresInThePassAfterStrictlyMoreThanItsDelay) {
    ThreadsafeTimer::Instance()->Later(0.5f, Note("f"));
    EXPECT_EQ(PassesFiring("f", 0.125f, 8), (std::vector<int>{5})) << "at exactly 0 left it waits one more pass";
}

// Both 0.4 and 0.1 run out within the 0.5 step. "slow" still comes first because insertion order
// decides, not the remaining time. The 0.9 record keeps about 0.4 and stays pending.
TEST_F(ThreadsafeTimerTest, RecordsDueInOnePassFireInTheOrderTheyWereAdded) {
    ThreadsafeTimer* timer = ThreadsafeTimer::Instance();
    timer->Later(0.4f, Note("slow"));
    timer->Later(0.1f, Note("quick"));
    timer->Later(0.9f, Note("later"));
    world.Step(0.5f);
    EXPECT_EQ(journal, (Journal{"slow", "quick"}));
    EXPECT_EQ(timer->PendingCount(), 1u);
}

// "g" asks for 0.01 s, less than the step, yet must not be counted down in the pass that added it.
// The zero-delay call does not become a record, so "now" is written while "f" is still running.
TEST_F(ThreadsafeTimerTest, RecordAddedByACallbackWaitsForTheNextPass) {
    ThreadsafeTimer* timer = ThreadsafeTimer::Instance();
    timer->Later(0.1f, [&] {
        journal.push_back("f");
        timer->Later(0.01f, Note("g"));
        timer->Later(0, Note("now"));
    });
    world.Step(0.125f);
    EXPECT_EQ(journal, (Journal{"f", "now"}));
    journal.clear();
    world.Step(0.125f);
    EXPECT_EQ(journal, (Journal{"g"}));
}

// With a period of 1.0 and steps of 0.25, four passes reach 0 and the fifth fires. The countdown
// then restarts at the full period; carrying the overshoot of 0.25 over would give passes 5, 9 and
// 13 instead.
TEST_F(ThreadsafeTimerTest, RepeatCountsEachPeriodFromThePassThatFired) {
    ThreadsafeTimer::Instance()->Repeat(1.0f, Note("f"));
    EXPECT_EQ(PassesFiring("f", 0.25f, 16), (std::vector<int>{5, 10, 15}));
}

// Each step of 0.75 exceeds the 0.5 period, so the record fires once per pass, and the stored 3
// must survive the first call to be passed again.
TEST_F(ThreadsafeTimerTest, RepeatWithTheParamFiresEveryPeriodWithIt) {
    Ticker* t = MakeTicker("t");
    ThreadsafeTimer::Instance()->Repeat(0.5f, Callback::Of(t, &Ticker::TickWith), 3);
    world.Step(0.75f);
    world.Step(0.75f);
    EXPECT_EQ(journal, (Journal{"t.TickWith:3", "t.TickWith:3"}));
}

// At scale 0 three passes of 1 s take nothing off the delay. At scale 2 a step of 0.25 counts as
// 0.5, so the first pass leaves exactly 0 and the second fires.
TEST_F(ThreadsafeTimerTest, FrameTimeIsScaled) {
    ThreadsafeTimer::Instance()->Later(0.5f, Note("f"));
    world.SetTimeScale(0);
    EXPECT_TRUE(PassesFiring("f", 1.0f, 3).empty());
    world.SetTimeScale(2);
    EXPECT_EQ(PassesFiring("f", 0.25f, 3), (std::vector<int>{2})) << "0.5 s per pass, not 0.25 s";
}

// Add() hands back the timer already on the object instead of making a second one. Once the last
// record has fired, the component is gone by the time Step() returns, so the old pointer must not
// be used and a further Add() creates a new, empty timer.
TEST_F(ThreadsafeTimerTest, PerObjectTimerRemovesItselfAtTheEndOfTheFrameItEmptied) {
    GameObject* board = world.CreateObject("board");
    ThreadsafeTimer* timer = ThreadsafeTimer::Add(board);
    EXPECT_TRUE(timer->destroyOnEmpty);
    EXPECT_EQ(ThreadsafeTimer::Add(board), timer);
    timer->Later(0.1f, Note("f"));
    Step();  // the timer's first pass: not yet due
    EXPECT_EQ(board->GetComponent<ThreadsafeTimer>(), timer);
    world.Step(0.25f);
    EXPECT_EQ(journal, (Journal{"f"}));
    EXPECT_EQ(board->GetComponent<ThreadsafeTimer>(), nullptr);
    ThreadsafeTimer* fresh = ThreadsafeTimer::Add(board);
    EXPECT_TRUE(fresh->destroyOnEmpty);
    EXPECT_EQ(fresh->PendingCount(), 0u);
}

// Removes per-object timers after everything else has stepped: a record added then,
// in the frame the timer emptied, must survive the timer's removal.
class LateAdder : public Component {
public:
    Callback callback;
    bool armed = false;

protected:
    // Adds one record per arming: the flag is cleared first, so later frames add nothing until a
    // test sets it again. Add() is given the component's own object, so it finds the timer that
    // may have just emptied.
    void LateUpdate() override {
        if (!armed) return;
        armed = false;
        ThreadsafeTimer::Add(&gameObject())->Later(0.1f, callback);
    }
};

// The decision to remove an emptied timer has to take account of records added later in the same
// frame. "second" arrives after the pass, so it does not fire in that frame, but it must keep the
// timer alive for the next one.
TEST_F(ThreadsafeTimerTest, RecordAddedAfterThePassEmptiedTheTimerIsNotLost) {
    GameObject* board = world.CreateObject("board");
    auto* adder = board->AddComponent<LateAdder>();
    ThreadsafeTimer::Add(board)->Later(0.1f, Note("first"));
    Step();
    adder->callback = Note("second");
    adder->armed = true;
    world.Step(0.25f);  // "first" fires and empties the timer; then "second" is added
    EXPECT_EQ(journal, (Journal{"first"}));
    ASSERT_NE(board->GetComponent<ThreadsafeTimer>(), nullptr);
    journal.clear();
    world.Step(0.25f);
    EXPECT_EQ(journal, (Journal{"second"}));
    Step();
    EXPECT_EQ(board->GetComponent<ThreadsafeTimer>(), nullptr);
}

// The first step leaves about 0.05 of the 0.3 delay. Three inactive passes of 1 s take nothing
// off, so one more step of 0.25 is enough after reactivation. Destroying the object discards the 5
// s record, which a 10 s pass would otherwise fire.
TEST_F(ThreadsafeTimerTest, RecordsOfAnInactiveObjectStandStillAndDieWithIt) {
    GameObject* board = world.CreateObject("board");
    ThreadsafeTimer::Add(board)->Later(0.3f, Note("f"));
    ThreadsafeTimer::Add(board)->Later(5.0f, Note("never"));
    world.Step(0.25f);
    board->SetActive(false);
    EXPECT_TRUE(PassesFiring("f", 1.0f, 3).empty());
    board->SetActive(true);
    EXPECT_EQ(PassesFiring("f", 0.25f, 1), (std::vector<int>{1}));
    world.Destroy(board);
    Step();
    EXPECT_TRUE(PassesFiring("never", 10.0f, 1).empty());
}

// Clear() and FireAll() find records by this equality. Callbacks built separately from the same
// target and method match, while a lambda matches only copies of its own Callback, so a caller
// must keep the Callback to be able to clear it.
TEST_F(ThreadsafeTimerTest, CallbacksOfTheSameTargetAndMethodCompareEqual) {
    Ticker* a = MakeTicker("a");
    Ticker* b = MakeTicker("b");
    EXPECT_EQ(Callback::Of(a, &Ticker::Tick), Callback::Of(a, &Ticker::Tick));
    EXPECT_FALSE(Callback::Of(a, &Ticker::Tick) == Callback::Of(b, &Ticker::Tick));
    EXPECT_FALSE(Callback::Of(a, &Ticker::Tick) == Callback::Of(a, &Ticker::Tock));
    Callback lambda = [] {};
    Callback copy = lambda;
    EXPECT_EQ(lambda, copy);
    EXPECT_FALSE(lambda == Callback([] {})) << "separate lambdas are separate callbacks";
}

// One Clear() takes out both the single and the repeating record of a.Tick. The same method on b
// and another method on a stay, and a 1 s step makes both due.
TEST_F(ThreadsafeTimerTest, ClearRemovesOnlyRecordsOfThatTargetAndMethod) {
    ThreadsafeTimer* timer = ThreadsafeTimer::Instance();
    Ticker* a = MakeTicker("a");
    Ticker* b = MakeTicker("b");
    timer->Later(0.1f, Callback::Of(a, &Ticker::Tick));
    timer->Later(0.2f, Callback::Of(b, &Ticker::Tick));
    timer->Repeat(0.3f, Callback::Of(a, &Ticker::Tick));
    timer->Later(0.4f, Callback::Of(a, &Ticker::Tock));
    timer->Clear(Callback::Of(a, &Ticker::Tick));
    world.Step(1.0f);
    EXPECT_EQ(journal, (Journal{"b.Tick", "a.Tock"}));
}

// The callback passed in has no parameter, yet it matches records holding 1 and 2, so parameters
// play no part in the match. Delays are ignored, and the repeating record is removed too: the 10 s
// step fires just Tock.
TEST_F(ThreadsafeTimerTest, FireAllCallsMatchingRecordsInOrderWithTheirParamsAndRemovesThem) {
    ThreadsafeTimer* timer = ThreadsafeTimer::Instance();
    Ticker* a = MakeTicker("a");
    timer->Later(5.0f, Callback::Of(a, &Ticker::TickWith), 1);
    timer->Later(1.0f, Callback::Of(a, &Ticker::Tock));
    timer->Repeat(2.0f, Callback::Of(a, &Ticker::TickWith), 2);
    timer->FireAll(Callback::Of(a, &Ticker::TickWith));
    EXPECT_EQ(journal, (Journal{"a.TickWith:1", "a.TickWith:2"}));
    EXPECT_EQ(timer->PendingCount(), 1u);
    journal.clear();
    world.Step(10.0f);
    EXPECT_EQ(journal, (Journal{"a.Tock"}));
}

// All three records are due in the same pass, and the first removes the second while the pass is
// under way. The removal must neither let the cleared record run nor make the pass skip the one
// after it.
TEST_F(ThreadsafeTimerTest, ClearFromACallbackStopsARecordLaterInTheSamePass) {
    ThreadsafeTimer* timer = ThreadsafeTimer::Instance();
    Ticker* a = MakeTicker("a");
    timer->Later(0.1f, [&] {
        journal.push_back("clearer");
        timer->Clear(Callback::Of(a, &Ticker::Tick));
    });
    timer->Later(0.1f, Callback::Of(a, &Ticker::Tick));
    timer->Later(0.1f, Note("after"));
    world.Step(0.5f);
    EXPECT_EQ(journal, (Journal{"clearer", "after"}));
    EXPECT_EQ(timer->PendingCount(), 0u);
}

// A single record is used up even when it throws, so throws stays at 1 over two passes. A
// repeating one is armed again after throwing, and the int it throws shows that exceptions not
// derived from std::exception must be caught as well.
TEST_F(ThreadsafeTimerTest, ThrowingCallbackIsLoggedOnceAndDoesNotHoldBackTheOthers) {
    ThreadsafeTimer* timer = ThreadsafeTimer::Instance();
    int throws = 0;
    timer->Later(0.1f, [&] {
        ++throws;
        throw std::runtime_error("boom");
    });
    timer->Repeat(0.1f, [&] {
        journal.push_back("repeat");
        throw 1;
    });
    timer->Later(0.1f, Note("after"));
    test::LogCapture log{test::LogCapture::DebugLines::Off};  // as a release build writes
    world.Step(0.25f);
    world.Step(0.25f);
    const std::vector<std::string> lines = log.Texts(LogLevel::Warning);
    EXPECT_EQ(throws, 1);
    EXPECT_EQ(journal, (Journal{"repeat", "after", "repeat"}));
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find("boom"), std::string::npos);
}

// Covers both kinds of target: a component, and a game object that owns a lambda. Step() completes
// the destruction, then a 1 s pass makes both records due; they are removed without a call,
// including the repeating one.
TEST_F(ThreadsafeTimerTest, CallbackOfADestroyedComponentIsDroppedUncalled) {
    ThreadsafeTimer* timer = ThreadsafeTimer::Instance();
    Ticker* a = MakeTicker("a");
    GameObject* owner = world.CreateObject("owner");
    timer->Later(0.5f, Callback::Of(a, &Ticker::Tick));
    timer->Repeat(0.5f, Callback::Of(owner, [&] { journal.push_back("owned"); }));
    world.Destroy(&a->gameObject());
    world.Destroy(owner);
    Step();
    world.Step(1.0f);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(timer->PendingCount(), 0u);
}

// ---- delayed destruction -----------------------------------------------------

class DelayedDestroyTest : public test::WorldFixture {};

// Even a zero delay does not destroy inside the call. The Ref turns false once the object is gone,
// so it can be tested where the raw pointer may no longer be used.
TEST_F(DelayedDestroyTest, ScheduleDestroyWithNoDelayDestroysAtTheEndOfTheFrame) {
    GameObject* effect = world.CreateObject("effect");
    Ref<GameObject> ref(effect);
    ScheduleDestroyScript::ScheduleDestroy(effect, 0);
    EXPECT_TRUE(ref) << "deferred to the end of the frame";
    Step();
    EXPECT_FALSE(ref);
}

// The delay runs on a timer attached to the object itself, which is why deactivating the object
// stops it. Four steps of 0.125 reach exactly 0, which is not yet due; the inactive second does
// not count, and the fifth active step destroys.
TEST_F(DelayedDestroyTest, ScheduleDestroyRunsOnTheObjectsOwnFrameTime) {
    GameObject* effect = world.CreateObject("effect");
    Ref<GameObject> ref(effect);
    ScheduleDestroyScript::ScheduleDestroy(effect, 0.5f);
    EXPECT_NE(effect->GetComponent<ScheduleDestroyScript>(), nullptr);
    ASSERT_NE(effect->GetComponent<ThreadsafeTimer>(), nullptr);
    EXPECT_EQ(ThreadsafeTimer::Instance()->PendingCount(), 0u) << "not on the global timer";
    for (int frame = 1; frame <= 4; ++frame) {
        world.Step(0.125f);
        EXPECT_TRUE(ref) << frame;
    }
    effect->SetActive(false);
    world.Step(1.0f);
    EXPECT_TRUE(ref) << "stands still while inactive";
    effect->SetActive(true);
    world.Step(0.125f);
    EXPECT_FALSE(ref);
}

// This countdown is due on reaching 0, one frame sooner than a ThreadsafeTimer record: 0.5 in
// steps of 0.125 fires in the fourth frame. The callback runs while the object still exists, so
// goneWhenCalled stays false, and one more step shows that it is not called twice.
TEST_F(DelayedDestroyTest, CountdownFiresAtExactlyZeroThenCallsBack) {
    GameObject* marker = world.CreateObject("marker");
    Ref<GameObject> ref(marker);
    int calls = 0;
    bool goneWhenCalled = false;
    DelayedDestroyScript::AddDestroy(marker, 0.5f, [&] {
        ++calls;
        goneWhenCalled = !ref;
    });
    for (int frame = 1; frame <= 3; ++frame) {
        world.Step(0.125f);
        EXPECT_EQ(calls, 0) << frame;
    }
    world.Step(0.125f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(goneWhenCalled) << "destruction completes at the end of the frame";
    EXPECT_FALSE(ref);
    world.Step(0.125f);
    EXPECT_EQ(calls, 1);
}

// The callback runs inside AddDestroy(), while the object itself goes with the next Step(). A
// negative delay is treated like zero, and the callback may be left out.
TEST_F(DelayedDestroyTest, NoDelayDestroysAndCallsBackAtOnce) {
    GameObject* marker = world.CreateObject("marker");
    Ref<GameObject> ref(marker);
    int calls = 0;
    DelayedDestroyScript::AddDestroy(marker, 0, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(calls, 1);

    GameObject* silent = world.CreateObject("silent");
    Ref<GameObject> silentRef(silent);
    DelayedDestroyScript::AddDestroy(silent, -1);
    Step();
    EXPECT_FALSE(silentRef);
}

// 3.0 less 2.0 leaves 1.0, which the 5 s spent inactive do not touch. Two steps of 0.5 then reach
// exactly 0, and that is enough here.
TEST_F(DelayedDestroyTest, CountdownStandsStillWhileInactive) {
    GameObject* marker = world.CreateObject("marker");
    Ref<GameObject> ref(marker);
    DelayedDestroyScript::AddDestroy(marker, 3.0f);
    world.Step(2.0f);
    marker->SetActive(false);
    world.Step(5.0f);
    EXPECT_TRUE(ref);
    marker->SetActive(true);
    world.Step(0.5f);
    EXPECT_TRUE(ref);
    world.Step(0.5f);
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace mz
