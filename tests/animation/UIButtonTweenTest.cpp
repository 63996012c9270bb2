// Button feel: the press and release scale routine, breathing, subscriptions.

#include <gtest/gtest.h>

#include <cmath>

#include "animation/UIButtonTween.h"
#include "animation/UIButtonTweenOver.h"
#include "animation/UIButtonTweenRendererProxy.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/toolkit/UIItem.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

// Members are initialised in order, so the item is already on the button when the tween is added.
template <class Tween>
class ButtonFixture : public test::WorldFixture {
protected:
    GameObject* button = world.CreateObject("button");
    UIItem* item = button->AddComponent<UIItem>();
    Tween* tween = button->AddComponent<Tween>();

    Vector3 Scale() const { return button->transform().localScale(); }
};

using UIButtonTweenTest = ButtonFixture<UIButtonTween>;
using UIButtonTweenOverTest = ButtonFixture<UIButtonTweenOver>;

// The change from 1 to 0.9 is -0.1; a peak of 1.25 times that gives 1 - 0.125 = 0.875 before the
// scale settles.
TEST_F(UIButtonTweenTest, PressDipsBelowTheDownScaleAndEndsExactlyOnIt) {
    item->Fire(UIItemEvent::Press);
    EXPECT_EQ(Scale(), Vector3(1, 1, 1));  // first step at t = 0
    float lowest = 1;
    for (int i = 0; i < 32; ++i) {  // 0.5 s of UI time
        Step();
        lowest = std::min(lowest, Scale().x);
    }
    EXPECT_NEAR(lowest, 0.875f, 2e-3);  // easeOutBounce5 peaks at 1.25 of the change
    EXPECT_EQ(Scale(), Vector3(0.9f, 0.9f, 0.9f));
}

// The steps add up to 0.4 s, and the second must itself bring the scale to its end, with no
// further frame.
TEST_F(UIButtonTweenTest, PressIsDoneInTheFrameItsDurationIsReached) {
    item->Fire(UIItemEvent::Press);
    world.Step(0.2f);
    EXPECT_NE(Scale(), Vector3(0.9f, 0.9f, 0.9f));
    world.Step(0.2f);
    EXPECT_EQ(Scale(), Vector3(0.9f, 0.9f, 0.9f));
}

TEST_F(UIButtonTweenTest, ReleaseDuringAPressRestartsFromTheCurrentScaleOverAFullDuration) {
    item->Fire(UIItemEvent::Press);
    world.Step(0.1f);
    const Vector3 mid = Scale();
    item->Fire(UIItemEvent::Up);
    EXPECT_EQ(Scale(), mid);
    // This is 0.4 s after the press but only 0.3 s after the release: had the release kept the
    // press's clock, it would be finished here.
    world.Step(0.3f);
    EXPECT_NE(Scale(), Vector3(1, 1, 1));
    world.Step(0.1f);
    EXPECT_EQ(Scale(), Vector3(1, 1, 1));
}

// No world step is run: the event itself must set the end scale. Other tests use a duration of 0
// to keep timing out of their checks.
TEST_F(UIButtonTweenTest, ZeroDurationJumps) {
    tween->tweenDuration = 0;
    item->Fire(UIItemEvent::Press);
    EXPECT_EQ(Scale(), Vector3(0.9f, 0.9f, 0.9f));
    item->Fire(UIItemEvent::Up);
    EXPECT_EQ(Scale(), Vector3(1, 1, 1));
}

// The choice between Up and Release is read when the tween is enabled. Changing it has no effect
// until the tween is switched off and on, after which Up goes unheard.
TEST_F(UIButtonTweenTest, ReleaseEventIsUsedOnlyWhenAskedAtEnabling) {
    tween->tweenDuration = 0;
    tween->InternalSetUseOnReleaseInsteadOfOnUp(true);
    item->Fire(UIItemEvent::Press);
    item->Fire(UIItemEvent::Release);
    EXPECT_EQ(Scale(), Vector3(0.9f, 0.9f, 0.9f));  // still subscribed to Up
    tween->SetEnabled(false);
    tween->SetEnabled(true);
    EXPECT_TRUE(tween->UseOnReleaseInsteadOfOnUp());
    item->Fire(UIItemEvent::Press);
    item->Fire(UIItemEvent::Up);
    EXPECT_EQ(Scale(), Vector3(0.9f, 0.9f, 0.9f));
    item->Fire(UIItemEvent::Release);
    EXPECT_EQ(Scale(), Vector3(1, 1, 1));
}

TEST_F(UIButtonTweenTest, EnablingResetsToTheRestingScaleWhateverTheRoutineWasDoing) {
    item->Fire(UIItemEvent::Press);
    world.Step(0.1f);
    tween->SetEnabled(false);
    tween->SetEnabled(true);
    EXPECT_EQ(Scale(), Vector3(1, 1, 1));
    // A press routine that survived the disabling would have reached 0.9 by now.
    world.Step(0.5f);
    EXPECT_EQ(Scale(), Vector3(1, 1, 1));  // no routine left running
}

struct BreathCase {
    float realTime;
    Vector3 scale;
};

class UIButtonTweenBreathing : public UIButtonTweenTest, public ::testing::WithParamInterface<BreathCase> {};

TEST_P(UIButtonTweenBreathing, FollowsTheRealTimeWhileVisible) {
    tween->idleEffect = true;
    tween->OnVisible();
    const float now = world.realtimeSinceStartup();
    // Stops one step of 1/64 s short of the wanted time; Step() covers the rest.
    world.AdvanceRealTime(GetParam().realTime - now - 1.0f / 64);
    Step();  // the per-frame step reads the real time at the start of the step
    const Vector3 s = Scale();
    EXPECT_NEAR(s.x, GetParam().scale.x, 1e-5);
    EXPECT_NEAR(s.y, GetParam().scale.y, 1e-5);
    EXPECT_EQ(s.z, 1.0f);
}

// The values fit x = 1 - 0.05 cos(2 pi t) with y mirrored around 1: widest at 0.5 s, tallest at 1
// s, resting size at 0.25 s and 1.75 s.
INSTANTIATE_TEST_SUITE_P(Cycle, UIButtonTweenBreathing,
                         ::testing::Values(BreathCase{0.25f, {1.0f, 1.0f, 1}}, BreathCase{0.5f, {1.05f, 0.95f, 1}},
                                           BreathCase{1.0f, {0.95f, 1.05f, 1}}, BreathCase{1.75f, {1.0f, 1.0f, 1}}));

// Setting idleEffect is not enough: without OnVisible() the scale stays put.
TEST_F(UIButtonTweenTest, NeverSeenButtonDoesNotBreathe) {
    tween->idleEffect = true;
    world.AdvanceRealTime(0.5f);
    Step(10);
    EXPECT_EQ(Scale(), Vector3(1, 1, 1));
}

// SetIdleEffect writes the scale at once, without a step. While the button is pressed it leaves
// the held 0.9 alone.
TEST_F(UIButtonTweenTest, SettingTheIdleEffectShowsTheBreathingValueUnlessHeld) {
    world.AdvanceRealTime(0.5f - world.realtimeSinceStartup());
    tween->SetIdleEffect(true);
    EXPECT_NEAR(Scale().x, 1.05f, 1e-5);
    tween->tweenDuration = 0;
    item->Fire(UIItemEvent::Press);
    tween->SetIdleEffect(false);
    EXPECT_EQ(Scale(), Vector3(0.9f, 0.9f, 0.9f));
}

TEST_F(UIButtonTweenTest, RendererProxyPassesVisibilityToTheTween) {
    tween->idleEffect = true;
    GameObject* child = world.CreateObject("art", button);
    auto* proxy = child->AddComponent<UIButtonTweenRendererProxy>();
    proxy->parentTween = tween;
    world.AdvanceRealTime(0.5f - world.realtimeSinceStartup() - 1.0f / 64);
    proxy->OnBecameVisible();
    Step();
    EXPECT_NEAR(Scale().x, 1.05f, 1e-5);
    proxy->OnBecameInvisible();
    // Re-enabling puts the resting scale back, so breathing in the next 8 steps would show as a
    // change.
    tween->SetEnabled(false);
    tween->SetEnabled(true);
    Step(8);
    EXPECT_EQ(Scale(), Vector3(1, 1, 1));
}

// The target of the release moves while the routine runs. Comparing with IdleScale() at the end
// rules out a target fixed when Up was fired.
TEST_F(UIButtonTweenTest, ReleaseOfABreathingButtonChasesTheMovingBreath) {
    tween->idleEffect = true;
    tween->OnVisible();
    item->Fire(UIItemEvent::Press);
    world.Step(0.4f);
    item->Fire(UIItemEvent::Up);
    world.Step(0.4f);  // the end of the release: exactly the breathing value of now
    const Vector3 s = Scale();
    const Vector3 breath = tween->IdleScale();
    EXPECT_EQ(s, breath);
}

// Here Over itself raises Click, and a Press followed by 40 steps, 0.625 s, leaves the scale
// untouched.
TEST_F(UIButtonTweenOverTest, HoverClicksAndLeavingScalesBackButNeverDown) {
    int clicks = 0;
    item->On(UIItemEvent::Click).Add([&](UIItem&) { ++clicks; });
    item->Fire(UIItemEvent::Over);
    EXPECT_EQ(clicks, 1);
    item->Fire(UIItemEvent::Press);
    Step(40);
    EXPECT_EQ(Scale(), Vector3(1, 1, 1));
}

// Counts the log lines of a single Out, because a doubled subscription would set the same scale
// twice and not show there. Two lines would mean that disabling had not unsubscribed.
TEST_F(UIButtonTweenOverTest, ReenablingLeavesExactlyOneSubscription) {
    tween->tweenDuration = 0;
    test::LogCapture log{test::LogCapture::DebugLines::On};
    tween->SetEnabled(false);
    tween->SetEnabled(true);
    item->Fire(UIItemEvent::Out);
    const std::vector<std::string> debug = log.Texts(LogLevel::Debug);
    int ups = 0;
    for (const auto& line : debug) ups += line.find("isDown = false ButtonUp") != std::string::npos;
    EXPECT_EQ(ups, 1);
}

// The scale of 3 was set after creation, so it does not become the resting scale; nor is a
// breathing value shown.
TEST_F(UIButtonTweenOverTest, SettingTheIdleEffectPutsTheRestingScaleBack) {
    button->transform().SetLocalScale({3, 3, 3});
    tween->SetIdleEffect(true);
    EXPECT_EQ(Scale(), Vector3(1, 1, 1));
}

// The button is made inactive before it is scaled and given its tween, so the tween wakes with
// scale 2 in place. One that assumed a resting scale of 1 would end on (1, 1, 1).
TEST(UIButtonTweenRest, RestingScaleIsTheScaleOnCreation) {
    World world{WorldOptions{.steppedClock = true}};
    GameObject* button = world.CreateObject("button");
    button->SetActive(false);
    button->transform().SetLocalScale({2, 2, 1});
    button->AddComponent<UIItem>();
    auto* tween = button->AddComponent<UIButtonTween>();
    tween->tweenDuration = 0;
    button->SetActive(true);  // wakes now
    button->GetComponent<UIItem>()->Fire(UIItemEvent::Press);
    button->GetComponent<UIItem>()->Fire(UIItemEvent::Up);
    EXPECT_EQ(button->transform().localScale(), Vector3(2, 2, 1));
}

}  // namespace
}  // namespace mz
