// Sampling clamped B-splines and walking the polyline by arc length.

#include <gtest/gtest.h>

#include "animation/BSplineAccess.h"
#include "animation/BSplines.h"

namespace mz {
namespace {

// Allows for float rounding. Failures are reported at these lines, so the label has to tell which
// point was meant.
void ExpectNear(const Vector3& got, const Vector3& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-6) << what;
    EXPECT_NEAR(got.y, want.y, 1e-6) << what;
    EXPECT_NEAR(got.z, want.z, 1e-6) << what;
}

// With three points and order 3 the curve is a single parabola, sampled at t = 0, 0.2 and so on to
// 1. At t = 0.2 the weights are 0.64, 0.32 and 0.04, so x = 0.32 + 0.08 = 0.4 and y = 0.32.
TEST(BSplines, ThreeControlPointsGiveTheQuadraticCurve) {
    const std::vector<Vector3> control = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
    const std::vector<Vector3> want = {{0, 0, 0},        {0.4f, 0.32f, 0}, {0.8f, 0.48f, 0},
                                       {1.2f, 0.48f, 0}, {1.6f, 0.32f, 0}, {2, 0, 0}};
    const auto got = BSplines::bspline3d(3, control, 6);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) ExpectNear(got[i], want[i], std::to_string(i).c_str());
    EXPECT_EQ(got.back(), control.back());  // the last point is the control point itself
}

TEST(BSplines, FourControlPointsStartAndEndOnTheControlPolygon) {
    // Knots 0 0 0 1 2 2 2: two spans; at v = 1 the curve is the middle of P1..P2.
    const std::vector<Vector3> control = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {4, 2, 0}};
    // Three samples over the knot range 0 to 2 fall on v = 0, 1 and 2, so the middle one lands on
    // the inner knot.
    const auto got = BSplines::bspline3d(3, control, 3);
    ASSERT_EQ(got.size(), 3u);
    ExpectNear(got[0], {0, 0, 0}, "start");
    ExpectNear(got[1], {2, 1, 0}, "middle");
    ExpectNear(got[2], {4, 2, 0}, "end");
}

TEST(BSplines, FewerControlPointsThanTheOrderComeBackUnchanged) {
    const std::vector<Vector3> two = {{0, 0, 0}, {3, 4, 0}};
    EXPECT_EQ(BSplines::bspline3d(3, two, 10), two);
    EXPECT_TRUE(BSplines::bspline3d(3, {}, 10).empty());
}

TEST(BSplines, OneOutputPointIsTheLastControlPoint) {
    const std::vector<Vector3> control = {{0, 0, 0}, {1, 1, 0}, {2, 5, 0}};
    EXPECT_EQ(BSplines::bspline3d(3, control, 1), std::vector<Vector3>{control.back()});
    // A count of 0 still yields one point, not an empty list.
    EXPECT_EQ(BSplines::bspline3d(3, control, 0), std::vector<Vector3>{control.back()});
}

TEST(BSplines, LowerDimensionsSampleTheSameCurve) {
    const auto d2 = BSplines::bspline2d(3, {{0, 0}, {1, 1}, {2, 0}}, 6);
    // These are the y values of the 2D points, so d1[2] is y at t = 0.4: 2 * 0.4 * 0.6 = 0.48.
    const auto d1 = BSplines::bspline1d(3, {0, 1, 0}, 6);
    ASSERT_EQ(d2.size(), 6u);
    ASSERT_EQ(d1.size(), 6u);
    EXPECT_NEAR(d2[1].x, 0.4f, 1e-6);
    EXPECT_NEAR(d2[1].y, 0.32f, 1e-6);
    EXPECT_NEAR(d1[2], 0.48f, 1e-6);
    EXPECT_EQ(d1[5], 0.0f);
}

// Span i runs from u[i] up to but not including u[i + 1]. At v = 1 no span of these knots contains
// v, so blending gives nothing there and the curve's end has to come from the control point.
TEST(BSplines, BlendOfOrderOneIsTheHalfOpenKnotSpan) {
    const std::vector<int> u = {0, 0, 0, 1, 1, 1};
    EXPECT_EQ(BSplines::blend(2, 1, u, 0.0f), 1.0f);
    EXPECT_EQ(BSplines::blend(2, 1, u, 1.0f), 0.0f);  // the span's end is outside it
    EXPECT_EQ(BSplines::blend(1, 1, u, 0.0f), 0.0f);  // empty span
}

struct AccessCase {
    float param;
    Vector3 expected;
};

class BSplineAccessWalk : public ::testing::TestWithParam<AccessCase> {};

TEST_P(BSplineAccessWalk, FindsThePointAtTheFractionOfTheLength) {
    // Length 1 + 3 = 4.
    BSplineAccess access({{0, 0, 0}, {1, 0, 0}, {1, 3, 0}});
    ExpectNear(access.access(GetParam().param), GetParam().expected, "");
}

INSTANTIATE_TEST_SUITE_P(Polyline, BSplineAccessWalk,
                         ::testing::Values(AccessCase{0.5f, {1, 1, 0}}, AccessCase{0.25f, {1, 0, 0}},
                                           AccessCase{0.125f, {0.5f, 0, 0}}, AccessCase{1.0f, {1, 3, 0}},
                                           AccessCase{-0.5f, {0, 0, 0}}, AccessCase{2.0f, {1, 3, 0}}));

TEST(BSplineAccess, BuildsOneLinePerNeighbourPair) {
    BSplineAccess access({{0, 0, 0}, {3, 4, 0}, {3, 4, 2}});
    ASSERT_EQ(access.lines.size(), 2u);
    EXPECT_EQ(access.lines[0].distance, 5.0f);
    EXPECT_EQ(access.lines[1].diff, Vector3(0, 0, 2));
    EXPECT_EQ(access.sumDistance, 7.0f);
}

// The first line has length 0, so the position along it must not turn into 0 / 0. Half of the
// total 2 is 1 along the second line.
TEST(BSplineAccess, CoincidingFirstPointsGiveThatPointAtZero) {
    BSplineAccess access({{2, 2, 0}, {2, 2, 0}, {4, 2, 0}});
    EXPECT_EQ(access.access(0.0f), Vector3(2, 2, 0));
    EXPECT_EQ(access.access(0.5f), Vector3(3, 2, 0));
}

TEST(BSplineAccess, WithoutLinesGivesTheOnlyPointOrTheOrigin) {
    EXPECT_EQ(BSplineAccess({{5, 6, 7}}).access(0.5f), Vector3(5, 6, 7));
    EXPECT_EQ(BSplineAccess({}).access(0.5f), Vector3(0, 0, 0));
}

}  // namespace
}  // namespace mz
