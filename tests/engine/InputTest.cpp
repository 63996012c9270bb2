// Platform events become per-frame touch and key state.

#include <gtest/gtest.h>

#include "engine/Input.h"

namespace mz {
namespace {

TEST(InputState, TapWithinOneFrameBeginsThenEndsInTheNext) {
    InputState in;
    in.QueuePointerDown(0, {10, 20});
    // Both events wait in the queue before the first frame. The release is held back a frame, so
    // game code that looks once per frame still sees the tap begin.
    in.QueuePointerUp(0, {12, 20});
    in.BeginFrame();
    ASSERT_EQ(in.touches().size(), 1u);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
    EXPECT_TRUE(in.GetMouseButtonDown());
    in.BeginFrame();
    ASSERT_EQ(in.touches().size(), 1u);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(in.touches()[0].position, Vector2(12, 20));
    EXPECT_TRUE(in.GetMouseButtonUp());
    // An ended touch is reported for one frame and then dropped.
    in.BeginFrame();
    EXPECT_TRUE(in.touches().empty());
}

TEST(InputState, HeldTouchMovesThenStandsStill) {
    InputState in;
    in.QueuePointerDown(3, {0, 0});
    in.BeginFrame();
    in.QueuePointerMove(3, {5, 0});
    // Moves within a frame merge. The delta runs from the last frame's position, (7, 1) - (0, 0),
    // and not from the previous event, which would give (2, 1).
    in.QueuePointerMove(3, {7, 1});
    in.BeginFrame();
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(in.touches()[0].deltaPosition, Vector2(7, 1));
    in.BeginFrame();
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(in.touches()[0].deltaPosition, Vector2(0, 0));
}

TEST(InputState, BackKeyIsEscapeOrBackspaceAndFiresOncePerPress) {
    for (KeyCode key : {KeyCode::Escape, KeyCode::Backspace}) {
        InputState in;
        in.QueueKeyDown(key);
        in.BeginFrame();
        EXPECT_TRUE(in.BackKeyDown());
        in.BeginFrame();
        // Only the press lasts a single frame; the key itself still counts as held until its
        // release is queued.
        EXPECT_FALSE(in.BackKeyDown());
        EXPECT_TRUE(in.GetKey(key));
        in.QueueKeyUp(key);
        in.BeginFrame();
        EXPECT_TRUE(in.GetKeyUp(key));
    }
    InputState in;
    in.QueueKeyDown(KeyCode::Space);
    in.BeginFrame();
    EXPECT_FALSE(in.BackKeyDown());
}

TEST(InputState, SecondTapOfTheSameFingerWithinAFrameKeepsTheFirstOneEnded) {
    InputState in;
    in.QueuePointerDown(0, {1, 1});
    in.BeginFrame();
    in.QueuePointerUp(0, {1, 1});
    // A frame holds one touch per finger, so the new press waits for the next frame. Applied at
    // once, it would overwrite the end of the first tap.
    in.QueuePointerDown(0, {9, 9});
    in.BeginFrame();
    ASSERT_EQ(in.touches().size(), 1u);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
    in.BeginFrame();
    ASSERT_EQ(in.touches().size(), 1u);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(in.touches()[0].position, Vector2(9, 9));
}

TEST(InputState, PressAndReleaseBetweenFramesIsSeenInTwoFrames) {
    InputState in;
    in.QueueKeyDown(KeyCode::Escape);
    in.QueueKeyUp(KeyCode::Escape);
    in.BeginFrame();
    EXPECT_TRUE(in.GetKeyDown(KeyCode::Escape));
    in.BeginFrame();
    EXPECT_TRUE(in.GetKeyUp(KeyCode::Escape));
    // In the frame that reports the release, the key no longer counts as held.
    EXPECT_FALSE(in.GetKey(KeyCode::Escape));
}

}  // namespace
}  // namespace mz
