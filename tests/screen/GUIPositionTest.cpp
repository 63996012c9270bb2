/*
 * Checks the points GUIPosition computes for an anchor, both the resting place and the place where
 * an object of a given size waits. Each table row builds a world with its own screen size, clears
 * the shared GUIManager so that it measures that screen, and puts one object at a known position.
 * The returned point is then compared with the row's expected one. Coordinates are units of the
 * virtual canvas, not screen pixels: x grows to the right from 0 and y runs from 0 at the top down
 * to minus the canvas height.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "screen/GUIManager.h"
#include "screen/GUIPosition.h"

namespace mz {
namespace {

// One screen size, one anchor and the point it must give. For 1536 x 2048 the canvas is 1704 x
// 2272, so BottomHalf is half the width and the full height down: (852, -2272).
struct AnchorCase {
    int screenWidth, screenHeight;
    ScreenPosition position;
    Vector3 expected;
};

// GoogleTest prints a failing parameter through this. The anchor appears as its number, which also
// works for a row whose value has no enumerator, such as 13.
std::ostream& operator<<(std::ostream& os, const AnchorCase& c) {
    return os << c.screenWidth << "x" << c.screenHeight << " anchor " << static_cast<int>(c.position);
}

class GUIPositionAnchors : public ::testing::TestWithParam<AnchorCase> {};

// Every object starts at (7, 9, -3): z is always kept, Zero keeps x and y too.
TEST_P(GUIPositionAnchors, AnchorLiesOnTheVirtualCanvas) {
    const AnchorCase c = GetParam();
    World world(WorldOptions{.steppedClock = true, .screenWidth = c.screenWidth, .screenHeight = c.screenHeight});
    // The model outlives a single test, so it must be dropped once this world exists. Otherwise a
    // canvas measured for an earlier row could still be in use.
    GUIManager::Clear();
    GameObject* o = world.CreateObject("o");
    o->transform().SetLocalPosition({7, 9, -3});
    const Vector3 p = GUIPosition::GetPosition(o->transform(), c.position);
    // The window container is a centred 1280 x 2272 area, and its corner is half of what the
    // canvas has beyond that. On 1440 x 3120 the spare height is 501.3335, half is 250.67, rounded
    // to 251, so y is -251. On the tablet the spare width is 424, so x is 212.
    EXPECT_FLOAT_EQ(p.x, c.expected.x);
    EXPECT_FLOAT_EQ(p.y, c.expected.y);
    EXPECT_FLOAT_EQ(p.z, c.expected.z);
}

using SP = ScreenPosition;
// Tall phone 1440 x 3120: canvas 1280 x 2773.3335. Tablet 1536 x 2048: 1704 x 2272.
// clang-format off
INSTANTIATE_TEST_SUITE_P(TallAndTablet, GUIPositionAnchors, ::testing::Values(
    AnchorCase{1440, 3120, SP::TopLeft,             {0, 0, -3}},
    AnchorCase{1440, 3120, SP::TopHalf,             {640, 0, -3}},
    AnchorCase{1440, 3120, SP::TopRight,            {1280, 0, -3}},
    AnchorCase{1440, 3120, SP::BottomLeft,          {0, -2773.3335f, -3}},
    AnchorCase{1440, 3120, SP::BottomHalf,          {640, -2773.3335f, -3}},
    AnchorCase{1440, 3120, SP::BottomRight,         {1280, -2773.3335f, -3}},
    AnchorCase{1440, 3120, SP::Center,              {640, -1386.6667f, -3}},
    AnchorCase{1440, 3120, SP::MobileWindowCont,    {0, -251, -3}},
    AnchorCase{1440, 3120, SP::MiddleLeft,          {0, -1386.6667f, -3}},
    AnchorCase{1440, 3120, SP::MiddleCenter,        {640, -1386.6667f, -3}},
    AnchorCase{1440, 3120, SP::MiddleRight,         {1280, -1386.6667f, -3}},
    AnchorCase{1440, 3120, SP::Zero,                {7, 9, -3}},
    AnchorCase{1440, 3120, SP::MobileWindowContTop, {0, 0, -3}},
    AnchorCase{1440, 3120, static_cast<SP>(13),     {7, 9, -3}},
    AnchorCase{1536, 2048, SP::TopRight,            {1704, 0, -3}},
    AnchorCase{1536, 2048, SP::BottomHalf,          {852, -2272, -3}},
    AnchorCase{1536, 2048, SP::Center,              {852, -1136, -3}},
    AnchorCase{1536, 2048, SP::MobileWindowCont,    {212, 0, -3}},
    AnchorCase{1536, 2048, SP::MobileWindowContTop, {212, 0, -3}},
    AnchorCase{1080, 1920, SP::MobileWindowCont,    {0, 0, -3}}
));
// The window container's corner is rounded to the nearest integer, halves to the even one.
INSTANTIATE_TEST_SUITE_P(HalfPixelRounding, GUIPositionAnchors, ::testing::Values(
    AnchorCase{1285, 2272, SP::MobileWindowCont,    {2, 0, -3}},   // 2.5 -> 2
    AnchorCase{1287, 2272, SP::MobileWindowContTop, {4, 0, -3}},   // 3.5 -> 4
    AnchorCase{1280, 2279, SP::MobileWindowCont,    {0, -4, -3}},  // 3.5 -> 4
    AnchorCase{1280, 2281, SP::MobileWindowCont,    {0, -4, -3}}   // 4.5 -> 4
));
// clang-format on

struct FinalCase {
    ScreenPosition position;
    // Worked out for the 200 x 300 object. TopRight is 1280 + 200 = 1480 across and 300 above the
    // top edge; BottomHalf keeps x at 640 and drops to -2773.3335 - 300 = -3073.3335.
    Vector3 expected;
};

std::ostream& operator<<(std::ostream& os, const FinalCase& c) {
    return os << "anchor " << static_cast<int>(c.position);
}

class GUIPositionFinal : public ::testing::TestWithParam<FinalCase> {};

// An object 200 wide and 300 high on the tall phone's canvas (1280 x 2773.3335).
TEST_P(GUIPositionFinal, FinalPositionWaitsOffScreenBesideTheAnchor) {
    const FinalCase c = GetParam();
    World world(WorldOptions{.steppedClock = true, .screenWidth = 1440, .screenHeight = 3120});
    GUIManager::Clear();
    GameObject* o = world.CreateObject("o");
    o->transform().SetLocalPosition({7, 9, -3});
    // Width comes before height. Anchors with no rule of their own keep the x of the plain anchor
    // and get y = -height, which is why Zero gives (7, -300) and Center gives (640, -300).
    const Vector3 p = GUIPosition::GetFinalPosition(o->transform(), c.position, 200, 300);
    EXPECT_FLOAT_EQ(p.x, c.expected.x);
    EXPECT_FLOAT_EQ(p.y, c.expected.y);
    EXPECT_FLOAT_EQ(p.z, c.expected.z);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(TallPhone, GUIPositionFinal, ::testing::Values(
    FinalCase{SP::TopLeft,          {-200, 0, -3}},
    FinalCase{SP::TopHalf,          {640, 300, -3}},
    FinalCase{SP::TopRight,         {1480, 300, -3}},
    FinalCase{SP::BottomLeft,       {-200, -3073.3335f, -3}},
    FinalCase{SP::BottomHalf,       {640, -3073.3335f, -3}},
    FinalCase{SP::BottomRight,      {1480, -3073.3335f, -3}},
    FinalCase{SP::Center,           {640, -300, -3}},  // not an offset of the centre
    FinalCase{SP::MiddleRight,      {1280, -300, -3}},
    FinalCase{SP::MobileWindowCont, {0, -300, -3}},
    FinalCase{SP::Zero,             {7, -300, -3}}
));
// clang-format on

}  // namespace
}  // namespace mz
