// Curve values of every ease id, the fallbacks to linear, and the Bezier chains.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "animation/vEasing.h"

namespace mz {
namespace {

using E = vEasing::EaseType;

// The id is a plain int so that the table can hold ids directly and cast them at the call. The
// expected value is a double, which keeps more digits than the float result it is compared with.
struct CurveCase {
    int id;
    float t;
    double expected;
};

// GoogleTest prints parameters through this operator, so a failure names the curve and the time.
// It has to stay in the namespace of CurveCase to be found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& os, const CurveCase& c) {
    return os << "id " << c.id << " at t=" << c.t;
}

class vEasingCurve : public ::testing::TestWithParam<CurveCase> {};

TEST_P(vEasingCurve, GivesTheCurveValue) {
    const CurveCase& c = GetParam();
    const float got = vEasing::GetEasedValue(c.t, static_cast<E>(c.id));
    // The tolerance is absolute up to a magnitude of 1 and relative above it: for an expected 1.25
    // it is 3.75e-7, a few float rounding steps.
    EXPECT_NEAR(got, c.expected, 3e-7 * std::max(1.0, std::abs(c.expected)));
}

// In-out curves get a point on each side of 0.5, as both halves have their own formula: id 2 gives
// 2 * 0.25² = 0.125 and, mirrored, 0.875. Times outside 0 to 1 show which curves clamp: id 21
// stops at 0 and 1, while id 1 at 1.5 goes on along its parabola, 1.5 * (2 - 1.5) = 0.75.
INSTANTIATE_TEST_SUITE_P(
    Equations, vEasingCurve,
    ::testing::Values(
        CurveCase{0, 0.5f, 0.25}, CurveCase{1, 0.5f, 0.75}, CurveCase{1, 1.5f, 0.75},  // extrapolates
        CurveCase{2, 0.25f, 0.125}, CurveCase{2, 0.75f, 0.875}, CurveCase{3, 0.5f, 0.125}, CurveCase{4, 0.5f, 0.875},
        CurveCase{5, 0.25f, 0.0625}, CurveCase{5, 0.75f, 0.9375}, CurveCase{6, 0.5f, 0.0625},
        CurveCase{7, 0.5f, 0.9375}, CurveCase{8, 0.25f, 0.03125}, CurveCase{8, 0.75f, 0.96875},
        CurveCase{9, 0.5f, 0.03125}, CurveCase{10, 0.5f, 0.96875}, CurveCase{11, 0.25f, 0.015625},
        CurveCase{11, 0.75f, 0.984375}, CurveCase{12, 0.5f, 0.2928932188134524},
        CurveCase{13, 0.5f, 0.7071067811865475}, CurveCase{14, 0.25f, 0.1464466094067262}, CurveCase{14, 0.5f, 0.5},
        CurveCase{15, 0.0f, 0.0009765625}, CurveCase{15, 0.5f, 0.03125}, CurveCase{15, 1.0f, 1.0},
        CurveCase{16, 0.0f, 0.0}, CurveCase{16, 0.5f, 0.96875}, CurveCase{16, 1.0f, 0.9990234375},
        CurveCase{17, 0.0f, 0.00048828125}, CurveCase{17, 0.25f, 0.015625}, CurveCase{17, 0.75f, 0.984375},
        CurveCase{18, 0.6f, 0.2}, CurveCase{19, 0.4f, 0.8}, CurveCase{20, 0.25f, 0.0669872981077807},
        CurveCase{20, 0.75f, 0.9330127018922193}, CurveCase{21, 0.25f, 0.25}, CurveCase{21, 1.5f, 1.0},
        CurveCase{21, -0.5f, 0.0}, CurveCase{22, 0.0f, 0.0}, CurveCase{22, 0.25f, 0.66333670901566},
        CurveCase{22, 0.5f, 1.0510158018655051}, CurveCase{22, 1.0f, 1.0}, CurveCase{22, 2.0f, 1.0},  // spring clamps t
        CurveCase{23, 0.5f, 0.234375}, CurveCase{24, 0.2f, 0.3025}, CurveCase{24, 0.5f, 0.765625},
        CurveCase{24, 1.0f, 1.0}, CurveCase{25, 0.25f, 0.1171875}, CurveCase{25, 0.75f, 0.8828125},
        CurveCase{26, 0.5f, -0.0876975}, CurveCase{27, 0.5f, 1.0876975}, CurveCase{28, 0.25f, -0.09968184375},
        CurveCase{29, 0.85f, -0.3535533905932738}, CurveCase{30, 0.15f, 1.3535533905932737}, CurveCase{30, 0.3f, 0.875},
        CurveCase{31, 0.25f, -0.0078125}, CurveCase{31, 0.5f, 0.5}));

// Most rows sit on the joints between segments, where a wrong choice of segment would show. For id
// 33 at 0.4665, midway between 0.333 and 0.6, the value is 0.25 * 1 + 0.5 * 1.5 + 0.25 * 1 = 1.25:
// a quadratic curve is pulled towards its control point without reaching it.
INSTANTIATE_TEST_SUITE_P(
    BezierChains, vEasingCurve,
    ::testing::Values(CurveCase{33, 0.333f, 1.0}, CurveCase{33, 0.6f, 1.0}, CurveCase{33, 0.8f, 1.0},
                      CurveCase{33, 0.933f, 1.0}, CurveCase{33, 1.0f, 1.0},
                      CurveCase{33, 0.4665f, 1.25},               // the segment's middle, not its control's 1.5
                      CurveCase{33, 0.05f, 0.07358710061412765},  // u = 0.05 / 0.333 in the first segment
                      CurveCase{34, 0.3f, 1.0}, CurveCase{35, 0.5f, 1.0}, CurveCase{36, 0.5f, 1.0},
                      CurveCase{37, 0.0f, 0.2}, CurveCase{38, 0.7f, 0.97}, CurveCase{38, 0.8f, 0.99275},
                      CurveCase{38, 0.9f, 1.001}, CurveCase{39, 0.5f, 0.5}, CurveCase{39, 0.0f, 0.0}));

// Ids without a curve of their own ease as linear, extrapolation clamped like it.
class vEasingFallback : public ::testing::TestWithParam<int> {};

TEST_P(vEasingFallback, EasesAsLinear) {
    const auto ease = vEasing::GetEasingMethod(static_cast<E>(GetParam()));
    EXPECT_EQ(ease->GetValue(0, 1, 0.25f), 0.25f);
    EXPECT_EQ(ease->GetValue(0, 1, 1.5f), 1.0f);
    EXPECT_EQ(ease->GetValue(0, 1, -0.5f), 0.0f);
    EXPECT_EQ(ease->GetValue(10, 20, 0.5f), 15.0f);
}

// 21 gives the clamped straight line itself and serves as the reference. The others lie in the gap
// before the Bezier ids, just past the last of them, below zero and far out of range.
INSTANTIATE_TEST_SUITE_P(Ids, vEasingFallback, ::testing::Values(21, 32, 40, 41, -1, 1000));

// The plain power of two is kept at the ends: 2^-10 = 0.0009765625 at t = 0, and one minus that at
// t = 1. A move from 2 to 6 therefore begins at 2.00390625, so code that needs the exact start or
// end cannot rely on these curves for it.
TEST(vEasing, ExpoCurvesHaveNoEndPointCase) {
    EXPECT_EQ(vEasing::GetEasedValue(0, E::easeInExpo), 0.0009765625f);
    EXPECT_EQ(vEasing::GetEasedValue(1, E::easeOutExpo), 0.9990234375f);
    EXPECT_EQ(vEasing::GetEasingMethod(E::easeInExpo)->GetValue(2, 6, 0), 2 + 4 * 0.0009765625f);
}

// Unlike the exponential curves, these have to hit both ends without rounding error, hence the
// exact comparison. A start other than zero also shows that the offset is added correctly.
TEST(vEasing, ElasticCurvesGiveExactlyStartAndEnd) {
    for (E id : {E::easeInElastic, E::easeOutElastic, E::easeInOutElastic}) {
        const auto ease = vEasing::GetEasingMethod(id);
        EXPECT_EQ(ease->GetValue(3, 7, 0), 3.0f) << static_cast<int>(id);
        EXPECT_EQ(ease->GetValue(3, 7, 1), 7.0f) << static_cast<int>(id);
    }
}

TEST(vEasing, GuiScaleEaseStartsAtOneFifthAndEndsAtOnePointOhFive) {
    const auto ease = vEasing::GetEasingMethod(E::easeOutBounceGUIScale);
    EXPECT_EQ(ease->GetValue(0, 1, 0), 0.2f);
    // The end value is reached at 0.975 already and holds from there to t = 1.
    EXPECT_EQ(ease->GetValue(0, 1, 0.975f), 1.05f);
    EXPECT_EQ(ease->GetValue(0, 1, 1), 1.05f);
    // The final 1.05 scales the distance and not the end value: 1.2 + (1 - 1.2) * 1.05 = 0.99. A
    // shrinking move therefore finishes below its target.
    EXPECT_FLOAT_EQ(ease->GetValue(1.2f, 1, 1), 0.99f);
    // Ten points make four segments: the last point takes no part.
    EXPECT_EQ(vEasing::BezierEasing(vEasing::BezierPoints(E::easeOutBounceGUIScale)).segments.size(), 4u);
}

TEST(vEasing, BezierEaseBeyondTheEndGivesTheLastSegmentsEnd) {
    for (int id = 33; id <= 39; ++id) {
        const float expected = id == 37 ? 1.05f : 1.0f;
        EXPECT_EQ(vEasing::GetEasedValue(2, static_cast<E>(id)), expected) << id;
        // NaN compares false with every number, yet it has to give the last segment's end, just as
        // a time past the end does, and not spread into the result.
        EXPECT_EQ(vEasing::GetEasedValue(std::numeric_limits<float>::quiet_NaN(), static_cast<E>(id)), expected) << id;
    }
}

// Neighbouring segments share a joint, so n points make (n - 1) / 2 segments, rounded down: three
// points give one, ten give four. Changing a point list changes these counts.
TEST(vEasing, BezierSegmentCountsFollowThePointLists) {
    const std::pair<E, size_t> cases[] = {
        {E::easeOutBounce5, 5},        {E::easeOutBounce6, 6}, {E::easeOutBounce5Small, 3}, {E::easeOutBounceGUI, 4},
        {E::easeOutBounceGUIScale, 4}, {E::easeOutWheel, 3},   {E::easeInWheel, 1}};
    for (const auto& [id, count] : cases)
        EXPECT_EQ(vEasing::BezierEasing(vEasing::BezierPoints(id)).segments.size(), count) << static_cast<int>(id);
}

// A segment needs three points. Zero points is the risky count, since an unsigned n - 1 would wrap
// to a huge number. All points are (1, 1), so a result of 0 cannot have come from one of them.
TEST(vEasing, BezierWithTooFewPointsHasNoSegmentsAndGivesZero) {
    for (size_t n : {0u, 1u, 2u}) {
        std::vector<Vector2> points(n, Vector2(1, 1));
        vEasing::BezierEasing b(points);
        EXPECT_TRUE(b.segments.empty()) << n;
        EXPECT_EQ(b.GetValue(0.5f), 0.0f) << n;
    }
}

TEST(vEasing, BezierBeforeTheFirstSegmentExtrapolatesInIt) {
    // One segment (0,0)-(0.5,1)-(1,1): t = -1 gives u = -1: 4*0 + 2*2*(-1)*1 + 1*1 = -3.
    vEasing::BezierEasing b({{0, 0}, {0.5f, 1}, {1, 1}});
    // The low side is not clamped, whereas a time beyond the end returns the last segment's end
    // value.
    EXPECT_EQ(b.GetValue(-1.0f), -3.0f);
}

TEST(vEasing, InverseFlagIsKeptAndChangesNothing) {
    // The loop runs one id below zero and past the last curve, so the linear fallback is compared
    // as well.
    for (int id = -1; id <= 41; ++id) {
        const auto plain = vEasing::GetEasingMethod(static_cast<E>(id), false);
        const auto inverse = vEasing::GetEasingMethod(static_cast<E>(id), true);
        for (float t : {0.0f, 0.3f, 0.7f, 1.0f})
            EXPECT_EQ(plain->GetValue(-2, 5, t), inverse->GetValue(-2, 5, t)) << id;
    }
    const auto method = vEasing::GetEasingMethod(E::easeInQuad, true);
    // The flag belongs to the implementation class, so the returned interface pointer has to be
    // cast. The ASSERT after it stops the test before a null result is dereferenced.
    auto* impl = dynamic_cast<vEasing::EasingMethodImpl*>(method.get());
    ASSERT_NE(impl, nullptr);
    EXPECT_TRUE(impl->inverse);
}

// Two requests for the same curve must not return a shared object; each caller holds its own. The
// cast shows that a bounce id is served by the Bezier class.
TEST(vEasing, EachCallMakesANewEasingObject) {
    const auto a = vEasing::GetEasingMethod(E::easeOutBounce5);
    const auto b = vEasing::GetEasingMethod(E::easeOutBounce5);
    EXPECT_NE(a.get(), b.get());
    EXPECT_NE(dynamic_cast<vEasing::EasingMethodBezier*>(a.get()), nullptr);
}

TEST(vEasing, EasingObjectBlendsAtItsFixedFraction) {
    vEasing::EasingObject o(E::easeInQuad, 0.5f);
    // The fraction 0.5 is eased first, 0.5² = 0.25, and then applied to the range: 10 + 20 * 0.25
    // = 15.
    EXPECT_EQ(o.Val(), 0.25f);
    EXPECT_EQ(o.Get(10, 30), 15.0f);
}

// A difference of more than half a turn goes the other way round. The result is not brought back
// into 0 to 360, so the first case gives 360 and not 0. The 90 degree difference in the last case
// blends plainly.
TEST(vEasing, ClerpTakesTheShortWayAcrossZero) {
    EXPECT_FLOAT_EQ(vEasing::clerp(350, 10, 0.5f), 360);  // 350 + 20 * 0.5
    EXPECT_FLOAT_EQ(vEasing::clerp(10, 350, 0.5f), 0);    // 10 - 20 * 0.5
    EXPECT_FLOAT_EQ(vEasing::clerp(10, 100, 0.5f), 55);
}

TEST(vEasing, PunchIsZeroAtBothEnds) {
    EXPECT_EQ(vEasing::punch(2, 0), 0.0f);
    EXPECT_EQ(vEasing::punch(2, 1), 0.0f);
    // The decay factor is 2^(-10 * 0.075) = 2^-0.75, about 0.595, and the sine is at its peak
    // here. The two ends are compared exactly, so no sine remainder may be left at t = 1.
    EXPECT_NEAR(vEasing::punch(1, 0.075f), std::pow(2.0, -0.75), 1e-6);  // a quarter period: sin = 1
}

}  // namespace
}  // namespace mz
