// Keyframe playback: frame indices, repeat modes, the queue, crossfades, pause and
// progress. These collections do not batch, so every listed object is posed directly
// and its local position tells which frame index was shown.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Random.h"
#include "engine/toolkit/SpriteBase.h"
#include "tests/animation/AnimatorTestSupport.h"

namespace mz {
namespace {

using test::Anim;
using test::Counting;
using test::Line;
using test::Obj;
using test::RepeatMode;
using test::Rest;
using test::TimelineType;

// Clips built with Counting(51) over one second put the frame index into the x position, so index
// = time * 50 and X() reads it back: 0.5 s shows frame 25. "move" is the exception, since it lasts
// two seconds and holds a fixed position. The tests pass time only through world.Step, in amounts
// chosen to land on known frames.
class vAnimatorPlayback : public test::AnimatorFixture {
protected:
    vAnimator* animator = nullptr;
    GameObject* body = nullptr;

    // "count" and the named mode animations move "body" by frame index; "move" holds it at x = 10.
    void SetUp() override {
        auto def = std::make_shared<vAnimationCollectionDefinition>();
        def->doNotBatch = true;
        def->initialState = {Rest("body", TimelineType::Position, {0, 0, 0}),
                             Rest("body", TimelineType::Scale, {1, 1, 1})};
        def->anims = {Anim("count", 1, RepeatMode::Once, {Obj("body", {Counting(51)})}),
                      Anim("forever", 1, RepeatMode::Forever, {Obj("body", {Counting(51)})}),
                      Anim("pingpong", 1, RepeatMode::PingPong, {Obj("body", {Counting(51)})}),
                      Anim("twice", 1, RepeatMode::Twice, {Obj("body", {Counting(51)})}),
                      Anim("move", 2, RepeatMode::Once, {Obj("body", {Line(TimelineType::Position, {{10, 0, 0}})})}),
                      Anim("short", 1, RepeatMode::Once, {Obj("body", {Counting(51)})}),
                      Anim("ghost", 1, RepeatMode::Once, {Obj("nothere", {Counting(51)})})};
        auto noFade = Anim("nofade", 1, RepeatMode::Once, {Obj("body", {Counting(51)})});
        // Set on the finished clip before it joins the collection. The crossfade test relies on
        // it: a requested fade of 0.3 s must come out as zero for this clip alone.
        noFade->crossfadeDisabled = true;
        def->anims.push_back(noFade);
        // Only "body" is created under the root, so the object "nothere" that "ghost" lists has no
        // match. The callback also fills the fixture's body pointer, which every X() call
        // dereferences.
        animator = MakeAnimated("piece", def, [this](GameObject* root) { body = test::MakeSprite("body", root); });
    }
    float X() const { return body->transform().localPosition().x; }
};

TEST_F(vAnimatorPlayback, PlayPosesAtOnce) {
    // An off-pose start: without it (0, 0, 0) could simply be where the sprite already stood. No
    // Step follows, so the pose has to come from Play itself.
    body->transform().SetLocalPosition({7, 7, 7});
    animator->Play("count");
    EXPECT_EQ(body->transform().localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(animator->CurrentAnimation(), "count");
    EXPECT_TRUE(animator->IsPlaying());
}

TEST_F(vAnimatorPlayback, FrameIndexRoundsHalvesToEven) {
    animator->Play("count");
    // 0.25 * 50 = 12.5 goes down to the even 12, while 0.75 * 50 = 37.5 goes up to the even 38.
    // Rounding halves up would give 13 here, and truncating would give 37 below. Both times are
    // exact in binary, so these are true halves.
    world.Step(0.25f);  // 12.5 frames
    EXPECT_EQ(X(), 12);
    world.Step(0.5f);  // 37.5 frames
    EXPECT_EQ(X(), 38);
}

TEST_F(vAnimatorPlayback, OnceStopsOnItsLastFrame) {
    animator->Play("count");
    world.Step(0.6f);
    EXPECT_TRUE(animator->IsPlaying());
    // 1.2 s in total overshoots the one-second clip. The pose is held at index 50 and the current
    // name becomes empty once the clip has ended.
    world.Step(0.6f);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(animator->CurrentAnimation(), "");
    EXPECT_EQ(X(), 50);
}

TEST_F(vAnimatorPlayback, ForeverWrapsAndCarriesTheOvershoot) {
    animator->Play("forever");
    // One step spans three whole passes: 3.5 - 3 * 1 leaves 0.5 s, which is frame 25. The
    // remainder has to survive, or looping clips would drift at low frame rates.
    world.Step(3.5f);
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_EQ(animator->animTime, 0.5f);
    EXPECT_EQ(X(), 25);
}

TEST_F(vAnimatorPlayback, PingPongRunsBackAndStopsOnFrameZero) {
    animator->Play("pingpong");
    // The time turns round at 1 and runs 0.25 s back, giving 0.75 s, or 37.5 frames, shown as 38.
    // animTime is therefore a position in the clip and not the time elapsed.
    world.Step(1.25f);
    EXPECT_FALSE(animator->animIsForward);
    EXPECT_EQ(animator->animTime, 0.75f);
    EXPECT_EQ(X(), 38);
    world.Step(0.5f);
    EXPECT_EQ(animator->animTime, 0.25f);
    EXPECT_TRUE(animator->IsPlaying());
    // From 0.25 s going backwards, another 0.5 s passes the start. That ends the clip, and the
    // pose stays at frame 0 instead of turning forward again.
    world.Step(0.5f);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(X(), 0);
}

TEST_F(vAnimatorPlayback, TwiceWrapsOnceThenStopsOnTheLastFrame) {
    animator->Play("twice");
    // The first pass ends at 1 s, so 0.25 s carries over and animRepeat counts one wrap. Two more
    // half seconds reach 1.25 s of the second pass, where the clip stops on frame 50 instead of
    // wrapping.
    world.Step(1.25f);
    EXPECT_EQ(animator->animTime, 0.25f);
    EXPECT_EQ(animator->animRepeat, 1);
    world.Step(0.5f);
    EXPECT_TRUE(animator->IsPlaying());
    world.Step(0.5f);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(X(), 50);
}

TEST_F(vAnimatorPlayback, UnknownNameChangesNothingAndKnownNameEmptiesTheQueue) {
    animator->Play("count");
    animator->PlayQueued("move");
    // A name that is not found leaves both the running clip and the queued "move" as they are.
    // Only a Play that finds its clip replaces the current one and drops what was waiting.
    animator->Play("nope");
    EXPECT_EQ(animator->CurrentAnimation(), "count");
    EXPECT_EQ(animator->QueueSize(), 1);
    animator->Play("short");
    EXPECT_EQ(animator->CurrentAnimation(), "short");
    EXPECT_EQ(animator->QueueSize(), 0);
}

TEST_F(vAnimatorPlayback, CrossfadeIsCappedAtHalfTheLength) {
    // "short" lasts 1 s, so the requested 2 s fade is cut to 0.5 s. The 0.3 s asked of "nofade"
    // lies under that cap, so its zero can only come from crossfadeDisabled.
    animator->Play("short", 2.0f);
    EXPECT_EQ(animator->animCrossfadeTime, 0.5f);
    animator->Play("nofade", 0.3f);
    EXPECT_EQ(animator->animCrossfadeTime, 0.0f);
}

TEST_F(vAnimatorPlayback, RandomStartHasNoCrossfadeAndStartsBeforeNinetyFivePercent) {
    // A fixed seed makes the fifty start times the same in every run, so a failure can be
    // repeated.
    Random::InitState(7);
    for (int i = 0; i < 50; ++i) {
        // The requested 0.4 s is below the half-length cap of 0.5 s, so the zero fade is due to
        // the random start. The clip lasts 1 s, which makes 95 percent equal to 0.95 s.
        animator->Play("count", 0.4f, true);
        EXPECT_EQ(animator->animCrossfadeTime, 0.0f);
        EXPECT_GE(animator->animTime, 0.0f);
        EXPECT_LE(animator->animTime, 0.95f);
    }
}

TEST_F(vAnimatorPlayback, CrossfadeBlendsDirectlyPosedObjectsTowardsTheTargetFrame) {
    animator->Play("count");
    animator->Play("move", 0.5f);
    EXPECT_EQ(X(), 0);  // s = 0: where it stood
    // Half of the 0.5 s fade has passed, so x is halfway from the old 0 to the target's 10.
    world.Step(0.25f);
    EXPECT_EQ(X(), 5);
    world.Step(0.25f);  // the crossfade runs out: frame 25 of "move"
    EXPECT_EQ(X(), 10);
    // The flag is still false after the step that uses up the fade time, although the pose has
    // already arrived.
    EXPECT_FALSE(animator->animCrossfadeEnded);
}

TEST_F(vAnimatorPlayback, AnimationWithAMissingObjectDropsThePreviousCrossfadeItems) {
    animator->Play("count");
    animator->Play("move", 0.5f);
    // Stops the test unless "move" really left fade items behind; otherwise the empty list checked
    // below would prove nothing.
    ASSERT_FALSE(animator->crossfadeItems.empty());
    animator->Play("ghost", 0.5f);
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_TRUE(animator->crossfadeItems.empty());
    world.Step(0.25f);
    EXPECT_EQ(X(), 0);  // nothing of "move" leaks into "ghost"
}

TEST_F(vAnimatorPlayback, PlayQueuedOnAnIdleAnimatorStartsAndAdvancesByTheFrameTime) {
    // A frame has to pass first, because the queued start advances the new clip by the current
    // frame time. With 0.25 s that gives 12.5 frames, shown as 12.
    world.Step(0.25f);
    animator->PlayQueued("count");
    EXPECT_EQ(animator->CurrentAnimation(), "count");
    EXPECT_EQ(animator->animTime, 0.25f);
    EXPECT_EQ(X(), 12);
}

TEST_F(vAnimatorPlayback, QueueRunsCallbacksDropsUnknownNamesAndStartsTheNextAnimation) {
    int called = 0;
    animator->Play("count");
    animator->QueueCallback([&] { ++called; });
    animator->PlayQueued("nope");
    animator->PlayQueued("move");
    animator->PlayQueued("short");
    world.Step(0.6f);
    // The entries are not taken in the frame that ends "count": all four are still waiting, and
    // the callback has not run.
    world.Step(0.6f);  // "count" ends in this frame
    EXPECT_EQ(called, 0);
    EXPECT_EQ(animator->QueueSize(), 4);
    // One update works through the queue up to the first clip it can start: the callback runs,
    // "nope" is dropped and "move" begins. Only "short" remains.
    world.Step(0.125f);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(animator->CurrentAnimation(), "move");
    EXPECT_EQ(animator->QueueSize(), 1);
}

TEST_F(vAnimatorPlayback, CallbackThatPlaysEndsTheTaking) {
    // The animator is idle, so the callback runs inside QueueCallback and its Play takes effect at
    // once. "short" then has to wait behind "move".
    animator->QueueCallback([&] { animator->Play("move"); });
    EXPECT_EQ(animator->CurrentAnimation(), "move");
    animator->PlayQueued("short");
    EXPECT_EQ(animator->QueueSize(), 1);
}

TEST_F(vAnimatorPlayback, PausedAnimatorStandsStillAndTakesNoEntries) {
    animator->Play("count");
    world.Step(0.25f);
    animator->Pause();
    EXPECT_TRUE(animator->IsPaused());
    animator->PlayQueued("move");
    // The paused half second is not counted. After Resume the clip goes on from 0.25 s, so the
    // last step gives 0.5 s and not 1 s.
    world.Step(0.5f);
    EXPECT_EQ(animator->animTime, 0.25f);
    EXPECT_EQ(animator->QueueSize(), 1);
    animator->Resume();
    world.Step(0.25f);
    EXPECT_EQ(animator->animTime, 0.5f);
}

TEST_F(vAnimatorPlayback, ProgressThenSampleShowsTheLastFrameWithoutEnding) {
    animator->Play("count");
    // Full progress poses frame 50 without ending the clip, so IsPlaying stays true after Sample.
    animator->SetProgress(1.0f);
    animator->Sample();
    EXPECT_EQ(X(), 50);
    EXPECT_TRUE(animator->IsPlaying());
    animator->SetProgress(-3.0f);  // clamped
    animator->Sample();
    EXPECT_EQ(X(), 0);
}

TEST_F(vAnimatorPlayback, StopKeepsTheLastPoseAndEmptiesTheQueue) {
    animator->Play("count");
    world.Step(0.25f);
    // 0.25 s from the step plus 0.25 s from this call make 0.5 s, hence frame 25 and not 12.
    animator->PlayQueued("move");  // the update step it runs advances by this frame's time
    EXPECT_EQ(X(), 25);
    animator->Stop();
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(animator->QueueSize(), 0);
    world.Step(0.5f);
    EXPECT_EQ(X(), 25);
}

TEST_F(vAnimatorPlayback, LengthsAndNames) {
    EXPECT_TRUE(animator->Contains("move"));
    EXPECT_FALSE(animator->Contains("Move"));  // exact names
    EXPECT_EQ(animator->AnimationLength("move"), 2.0f);
    // An unknown name yields a length of zero, so a caller cannot tell it from a zero-length clip
    // without asking Contains.
    EXPECT_EQ(animator->AnimationLength("nope"), 0.0f);
}

TEST_F(vAnimatorPlayback, SetAlphaWhitensEveryActiveSprite) {
    // Starting from red shows that SetAlpha overwrites the tint with white and does not just
    // change the alpha. The number SendMessage returns tells how many receivers answered.
    body->GetComponent<SpriteBase>()->SetColor({1, 0, 0, 1});
    EXPECT_EQ(body->SendMessage("SetAlpha", 0.5f), 0);  // the receiver is on the root
    EXPECT_EQ(animator->gameObject().SendMessage("SetAlpha", 0.5f), 1);
    EXPECT_EQ(body->GetComponent<SpriteBase>()->color(), Color(1, 1, 1, 0.5f));
}

TEST_F(vAnimatorPlayback, DirectlyPosedAnimatorNeedsNoRenderer) {
    EXPECT_FALSE(animator->Enabled());
    // No frame has run yet, so the queued start adds no time of its own; the 0.5 s step alone
    // brings frame 25.
    animator->PlayQueued("count");
    world.Step(0.5f);
    EXPECT_EQ(X(), 25);
}

// A length far below one frame time: wrapping by subtracting it would take billions of
// steps, or never end once the length is below the time's precision.
class vAnimatorTinyLength : public ::testing::TestWithParam<RepeatMode> {};

// The world is built by hand because this suite takes its parameter from TestWithParam and not
// from the shared fixture.
TEST_P(vAnimatorTinyLength, WrapsWithinTheFrame) {
    World world{WorldOptions{.steppedClock = true}};
    auto def = std::make_shared<vAnimationCollectionDefinition>();
    def->doNotBatch = true;
    const float length = 1e-10f;
    def->anims = {Anim("blink", length, GetParam(), {Obj("body", {Counting(3)})})};
    GameObject* root = world.CreateObject("piece");
    test::MakeSprite("body", root);
    root->AddComponent<vAnimationCollection>()->data = def;
    auto* animator = root->AddComponent<vAnimator>();
    animator->Play("blink");
    world.Step(1.0f / 64);
    world.Step(1.0f / 64);
    // A repeat mode may have ended the clip by now. If it still plays, the wrapped time has to lie
    // within the clip's tiny length.
    if (animator->IsPlaying()) {
        EXPECT_GE(animator->animTime, 0.0f);
        EXPECT_LE(animator->animTime, length);
    }
    EXPECT_EQ(root->transform().Find("body")->localPosition(), Vector3(0, 0, 0));
}

// Once is left out because it ends at its length and has nothing to wrap.
INSTANTIATE_TEST_SUITE_P(Modes, vAnimatorTinyLength,
                         ::testing::Values(RepeatMode::Forever, RepeatMode::PingPong, RepeatMode::Twice));

// With a length of zero no amount of wrapping brings the time back inside the clip, so even
// Forever has to end on the first step.
TEST(vAnimatorLength, ZeroLengthRepeatingAnimationEndsInsteadOfLooping) {
    World world{WorldOptions{.steppedClock = true}};
    auto def = std::make_shared<vAnimationCollectionDefinition>();
    def->doNotBatch = true;
    def->anims = {Anim("flat", 0, RepeatMode::Forever, {Obj("body", {Counting(3)})})};
    GameObject* root = world.CreateObject("piece");
    test::MakeSprite("body", root);
    root->AddComponent<vAnimationCollection>()->data = def;
    auto* animator = root->AddComponent<vAnimator>();
    animator->Play("flat");
    world.Step(0.25f);
    EXPECT_FALSE(animator->IsPlaying());
}

}  // namespace
}  // namespace mz
