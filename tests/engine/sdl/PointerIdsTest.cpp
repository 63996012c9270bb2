// Mouse and fingers share the world's small finger ids.

#include <gtest/gtest.h>

#include "engine/sdl/PointerIds.h"

namespace mz {
namespace {

// Walks the id table through presses and releases of fingers and the mouse, checking which small
// id each call hands back. A finger is known by its device and finger number together, and the
// mouse competes with fingers for id 0. Each test builds its own table, and its calls depend on
// the ones before them.
TEST(PointerIds, FingersTakeTheLowestFreeIdAcrossTouchDevices) {
    PointerIds ids;
    EXPECT_EQ(ids.FingerDown(1, 900), 0);
    EXPECT_EQ(ids.FingerDown(2, 900), 1) << "same finger number on another device is another finger";
    EXPECT_EQ(ids.FingerDown(1, 901), 2);
    // Ids 0 and 2 stay held, so the next new finger fills the gap at 1 instead of taking 3.
    EXPECT_EQ(ids.FingerUp(2, 900), 1);
    EXPECT_EQ(ids.FingerDown(1, 902), 1) << "the freed id is given out again";
    EXPECT_EQ(ids.Finger(1, 901), 2);
    EXPECT_EQ(ids.Finger(2, 900), std::nullopt);
    EXPECT_EQ(ids.FingerUp(2, 900), std::nullopt) << "an up without a down has no id";
}

TEST(PointerIds, AFingerAlreadyDownKeepsItsId) {
    PointerIds ids;
    EXPECT_EQ(ids.FingerDown(1, 7), 0);
    EXPECT_EQ(ids.FingerDown(1, 7), 0);
    EXPECT_EQ(ids.FingerUp(1, 7), 0);
    EXPECT_EQ(ids.FingerUp(1, 7), std::nullopt) << "one up frees it";
}

TEST(PointerIds, MouseAndFirstFingerShareIdZero) {
    PointerIds ids;
    ASSERT_EQ(ids.MouseDown(), 0);
    EXPECT_EQ(ids.FingerDown(1, 1), 1) << "the mouse holds 0";
    EXPECT_EQ(ids.MouseUp(), 0);
    EXPECT_EQ(ids.MouseUp(), std::nullopt);
    EXPECT_EQ(ids.FingerDown(1, 2), 0);
    EXPECT_EQ(ids.MouseDown(), std::nullopt) << "a finger holds 0";
    EXPECT_FALSE(ids.MouseMayMove());
    EXPECT_EQ(ids.MouseUp(), std::nullopt) << "the refused press has no release";
    ids.FingerUp(1, 2);
    EXPECT_TRUE(ids.MouseMayMove());
    // The first finger still holds id 1 here, which does not stop the mouse, as it needs only 0.
    EXPECT_EQ(ids.MouseDown(), 0);
}

}  // namespace
}  // namespace mz
