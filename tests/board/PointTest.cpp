// The cell record's small arithmetic.

#include <gtest/gtest.h>

#include "board/Point.h"
#include "board/Point2.h"

namespace mz {
namespace {

TEST(Point, ArithmeticTruncatesAndDistancesAreExact) {
    EXPECT_EQ(Point(), Point(0, 0));
    EXPECT_EQ(Point(2, 3) + Point(-5, 1), Point(-3, 4));
    EXPECT_EQ(Point(7, -7) / 2, Point(3, -3)) << "towards zero";
    EXPECT_EQ(Point(3, -2) * 1.5f, Vector2(4.5f, -3.0f));
    EXPECT_FLOAT_EQ(Point::Distance(Point(0, 0), Point(3, 4)), 5.0f);
    EXPECT_FLOAT_EQ(Point::SquaredDistance(Point(1, 1), Point(-2, 5)), 25.0f);
    // Large coordinates: the squares do not overflow 32 bits before the conversion.
    EXPECT_FLOAT_EQ(Point::SquaredDistance(Point(0, 0), Point(50000, 0)), 2.5e9f);
    EXPECT_EQ(Point::From2(Point2(4, 9)), Point(4, 9));
}

}  // namespace
}  // namespace mz
