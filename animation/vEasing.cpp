/*
 * Computes easing curves from a start, an end and a progress value that nominally runs from 0 to
 * 1. Most curve functions first turn end into the change (end - start), shape value, and add start
 * back last. GetEasingMethod picks a curve function or a Bezier chain by EaseType and wraps it in
 * an object, which samples the curve as a fraction and lets Blend map that onto the caller's
 * range. Apart from spring, the functions here do not clamp value themselves.
 */
#include "animation/vEasing.h"

#include <cmath>

namespace mz {

namespace {

constexpr float kPi = 3.14159265358979f;
// With this factor easeOutBack peaks near value 0.58 at about 1.1 times the change; a larger
// factor overshoots further.
constexpr float kBackS = 1.70158f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticShift = kElasticPeriod / 4.0f;  // a quarter period: amplitude = change

}  // namespace

float vEasing::easeInQuad(float start, float end, float value) {
    end -= start;
    return end * value * value + start;
}

float vEasing::easeOutQuad(float start, float end, float value) {
    end -= start;
    // Equals 1 - (1 - value)^2 of the change, so value 0.5 already gives 0.75.
    return -end * value * (value - 2.0f) + start;
}

float vEasing::easeInOutQuad(float start, float end, float value) {
    // Stretches progress to 0..2 so that each half runs its own curve over a span of 1 and covers
    // half the change. From 0 to 10, value 0.25 becomes 0.5 and gives 1.25; value 0.75 becomes
    // 1.5, then 0.5 after the shift, and gives 8.75.
    value /= 0.5f;
    end -= start;
    if (value < 1.0f) return end * 0.5f * value * value + start;
    value -= 1.0f;
    return -end * 0.5f * (value * (value - 2.0f) - 1.0f) + start;
}

float vEasing::easeInCubic(float start, float end, float value) {
    end -= start;
    return end * value * value * value + start;
}

float vEasing::easeOutCubic(float start, float end, float value) {
    // The shifted value runs from -1 to 0, so its cube does too, and adding 1 makes that a rise
    // from 0 to 1. Value 0.5 gives 1 - 0.125 = 0.875 of the change.
    value -= 1.0f;
    end -= start;
    return end * (value * value * value + 1.0f) + start;
}

float vEasing::easeInOutCubic(float start, float end, float value) {
    value /= 0.5f;
    end -= start;
    if (value < 1.0f) return end * 0.5f * value * value * value + start;
    // The second half runs from -1 to 0. At the join the bracket is -1 + 2 = 1, half the change,
    // which is where the first branch ends.
    value -= 2.0f;
    return end * 0.5f * (value * value * value + 2.0f) + start;
}

float vEasing::easeInQuart(float start, float end, float value) {
    end -= start;
    return end * value * value * value * value + start;
}

float vEasing::easeOutQuart(float start, float end, float value) {
    value -= 1.0f;
    end -= start;
    // An even power loses the sign of the shifted value, so the sign is turned outside the
    // bracket, unlike in the cubic and quintic curves. Value 0.5 gives -(0.0625 - 1) = 0.9375 of
    // the change.
    return -end * (value * value * value * value - 1.0f) + start;
}

float vEasing::easeInOutQuart(float start, float end, float value) {
    value /= 0.5f;
    end -= start;
    if (value < 1.0f) return end * 0.5f * value * value * value * value + start;
    value -= 2.0f;
    // At the join the bracket is 1 - 2 = -1, and the leading minus makes it plus half the change,
    // so the halves meet.
    return -end * 0.5f * (value * value * value * value - 2.0f) + start;
}

float vEasing::easeInQuint(float start, float end, float value) {
    end -= start;
    return end * value * value * value * value * value + start;
}

float vEasing::easeOutQuint(float start, float end, float value) {
    value -= 1.0f;
    end -= start;
    return end * (value * value * value * value * value + 1.0f) + start;
}

float vEasing::easeInOutQuint(float start, float end, float value) {
    value /= 0.5f;
    end -= start;
    if (value < 1.0f) return end * 0.5f * value * value * value * value * value + start;
    value -= 2.0f;
    return end * 0.5f * (value * value * value * value * value + 2.0f) + start;
}

float vEasing::easeInSine(float start, float end, float value) {
    end -= start;
    // At value 0 the cosine is 1 and cancels the added change; at 1 it is about 0 and leaves the
    // full change. Halfway gives about 0.293 of it.
    return -end * std::cos(value * (kPi * 0.5f)) + end + start;
}

float vEasing::easeOutSine(float start, float end, float value) {
    end -= start;
    return end * std::sin(value * (kPi * 0.5f)) + start;
}

float vEasing::easeInOutSine(float start, float end, float value) {
    end -= start;
    // Half a cosine wave: the cosine falls from 1 to -1, so the factor on the change climbs from 0
    // to 1.
    return -end * 0.5f * (std::cos(kPi * value) - 1.0f) + start;
}

// The exponential curves have no end-point case: 2^-10 of the change remains.
float vEasing::easeInExpo(float start, float end, float value) {
    end -= start;
    // From 0 to 1024, value 0 gives 1, not 0, while value 1 gives exactly 1024.
    return end * std::pow(2.0f, 10.0f * (value - 1.0f)) + start;
}

float vEasing::easeOutExpo(float start, float end, float value) {
    end -= start;
    // The gap lies at the other end here: from 0 to 1024, value 0 gives 0 and value 1 gives 1023.
    return end * (-std::pow(2.0f, -10.0f * value) + 1.0f) + start;
}

float vEasing::easeInOutExpo(float start, float end, float value) {
    value /= 0.5f;
    end -= start;
    if (value < 1.0f) return end * 0.5f * std::pow(2.0f, 10.0f * (value - 1.0f)) + start;
    value -= 1.0f;
    // Each half spans half the change, so the gap at either end is halved as well: from 0 to 2048,
    // value 0 gives 1 and value 1 gives 2047.
    return end * 0.5f * (-std::pow(2.0f, -10.0f * value) + 2.0f) + start;
}

float vEasing::easeInCirc(float start, float end, float value) {
    end -= start;
    // Needs value within -1 to 1, since beyond that the root of a negative number is NaN. Value
    // 0.6 gives 1 - 0.8 = 0.2 of the change.
    return -end * (std::sqrt(1.0f - value * value) - 1.0f) + start;
}

float vEasing::easeOutCirc(float start, float end, float value) {
    value -= 1.0f;
    end -= start;
    return end * std::sqrt(1.0f - value * value) + start;
}

float vEasing::easeInOutCirc(float start, float end, float value) {
    value /= 0.5f;
    end -= start;
    if (value < 1.0f) return -end * 0.5f * (std::sqrt(1.0f - value * value) - 1.0f) + start;
    // Runs the second half from -1 to 0; at the join the root is 0 and the added 1 gives half the
    // change.
    value -= 2.0f;
    return end * 0.5f * (std::sqrt(1.0f - value * value) + 1.0f) + start;
}

float vEasing::linear(float start, float end, float value) {
    return Lerp(start, end, value);
}

float vEasing::spring(float start, float end, float value) {
    // The clamp is required: above 1 the power below would get a negative base with a fractional
    // exponent, which is NaN.
    value = Clamp01(value);
    // The sine wobble is damped by a power of the remaining progress. At value 1 the damping is 0
    // and the last factor is 1, so the curve settles on the end.
    value = (std::sin(value * kPi * (0.2f + 2.5f * value * value * value)) * std::pow(1.0f - value, 2.2f) + value) *
            (1.0f + 1.2f * (1.0f - value));
    return start + (end - start) * value;
}

float vEasing::easeInBounce(float start, float end, float value) {
    end -= start;
    // The out curve read backwards and taken from the change. Here end already holds the change,
    // so the inner call starts at 0 and start is added once.
    return end - easeOutBounce(0.0f, end, 1.0f - value) + start;
}

float vEasing::easeOutBounce(float start, float end, float value) {
    end -= start;
    // Four parabolas of equal steepness. As 7.5625 is 2.75 squared, the first reaches the full
    // change at 1/2.75. The later ones are centred on their shifts, dip to 0.75, 0.9375 and
    // 0.984375, and return to 1 at their edges, so the pieces join. Value 0.5 falls in the second
    // and gives 0.015625 + 0.75 = 0.765625.
    if (value < 1.0f / 2.75f) return end * (7.5625f * value * value) + start;
    if (value < 2.0f / 2.75f) {
        value -= 1.5f / 2.75f;
        return end * (7.5625f * value * value + 0.75f) + start;
    }
    if (value < 2.5f / 2.75f) {
        value -= 2.25f / 2.75f;
        return end * (7.5625f * value * value + 0.9375f) + start;
    }
    value -= 2.625f / 2.75f;
    return end * (7.5625f * value * value + 0.984375f) + start;
}

float vEasing::easeInOutBounce(float start, float end, float value) {
    end -= start;
    // Doubling value gives each half a complete bounce curve at half height. Value 0.5 takes the
    // branch below, where the bounce is 0 and the added half of the change is the result.
    if (value < 0.5f) return easeInBounce(0.0f, end, value * 2.0f) * 0.5f + start;
    return easeOutBounce(0.0f, end, value * 2.0f - 1.0f) * 0.5f + end * 0.5f + start;
}

float vEasing::easeInBack(float start, float end, float value) {
    end -= start;
    // The bracket is negative while value is under about 0.63 (kBackS / (kBackS + 1)), so the
    // curve first backs away from the end. Value 0.5 gives about -0.088 of the change.
    return end * value * value * ((kBackS + 1.0f) * value - kBackS) + start;
}

float vEasing::easeOutBack(float start, float end, float value) {
    end -= start;
    value -= 1.0f;
    return end * (value * value * ((kBackS + 1.0f) * value + kBackS) + 1.0f) + start;
}

float vEasing::easeInOutBack(float start, float end, float value) {
    // Each half covers only half the change, which would also halve the overshoot. The raised
    // factor, about 2.595, keeps it near 10% of the whole change.
    const float s = kBackS * 1.525f;
    end -= start;
    value /= 0.5f;
    if (value < 1.0f) return end * 0.5f * (value * value * ((s + 1.0f) * value - s)) + start;
    value -= 2.0f;
    return end * 0.5f * (value * value * ((s + 1.0f) * value + s) + 2.0f) + start;
}

float vEasing::easeInElastic(float start, float end, float value) {
    end -= start;
    // Without this case the decaying wave would begin about 1/2048 of the change away from start.
    if (value == 0.0f) return start;
    if (value == 1.0f) return start + end;
    value -= 1.0f;
    // The quarter-period shift makes the sine -1 when the shifted value is 0, so the leading minus
    // yields the full change at the end.
    return -(end * std::pow(2.0f, 10.0f * value) * std::sin((value - kElasticShift) * (2.0f * kPi) / kElasticPeriod)) +
           start;
}

float vEasing::easeOutElastic(float start, float end, float value) {
    end -= start;
    if (value == 0.0f) return start;
    if (value == 1.0f) return start + end;
    // Near value 0 the sine is close to -1 and cancels the added change. At 0.15 it is 1 and the
    // power is about 0.354, so the curve overshoots to about 1.354 times the change.
    return end * std::pow(2.0f, -10.0f * value) * std::sin((value - kElasticShift) * (2.0f * kPi) / kElasticPeriod) +
           end + start;
}

float vEasing::easeInOutElastic(float start, float end, float value) {
    end -= start;
    if (value == 0.0f) return start;
    value /= 0.5f;
    // Doubling a float is exact, so this matches precisely when the caller passed 1.
    if (value == 2.0f) return start + end;
    if (value < 1.0f) {
        value -= 1.0f;
        return -0.5f * (end * std::pow(2.0f, 10.0f * value) *
                        std::sin((value - kElasticShift) * (2.0f * kPi) / kElasticPeriod)) +
               start;
    }
    value -= 1.0f;
    // At the join the sine is -1, and halving it takes half the change off the full one, where the
    // first branch also arrives.
    return end * std::pow(2.0f, -10.0f * value) * std::sin((value - kElasticShift) * (2.0f * kPi) / kElasticPeriod) *
               0.5f +
           end + start;
}

// Interpolates degrees the short way round by adding or removing one turn when the difference
// exceeds 180. From 350 to 10 the path is 350 + 20 * value, so it ends at 370, and from 10 to 350
// it ends at -10: the result is not wrapped. A difference of exactly 180 goes the direct way.
float vEasing::clerp(float start, float end, float value) {
    const float diff = end - start;
    if (diff < -180.0f) return start + (360.0f - start + end) * value;
    if (diff > 180.0f) return start - (360.0f - end + start) * value;
    return start + diff * value;
}

// A decaying swing around 0 that begins and ends at exactly 0. Value 0.075, a quarter period,
// gives about 0.595 of the amplitude. It takes no start and end, unlike the curves that
// GetEasingMethod can select.
float vEasing::punch(float amplitude, float value) {
    if (value == 0.0f || value == 1.0f) return 0.0f;
    return amplitude * std::pow(2.0f, -10.0f * value) * std::sin(value * (2.0f * kPi) / kElasticPeriod);
}

// --- Bezier chains -------------------------------------------------------------

float vEasing::BezierSegment::GetValueNormalized(float u) const {
    // Quadratic Bezier weights: u = 0 gives A.y, u = 1 gives B.y, and C.y pulls the middle.
    // Heights 0, 0.2 and 1 for A, C and B give 0.1 + 0.25 = 0.35 at u = 0.5.
    const float v = 1.0f - u;
    return v * v * A.y + 2.0f * v * u * C.y + u * u * B.y;
}

vEasing::BezierEasing::BezierEasing(const std::vector<Vector2>& points) {
    // Neighbouring segments share an end point, so 11 points make 5 segments, and one or two
    // points make none. The empty list is tested first because its unsigned size minus 1 would
    // wrap around.
    const size_t count = points.size() < 1 ? 0 : (points.size() - 1) / 2;
    segments.reserve(count);
    for (size_t i = 0; i < count; ++i) segments.emplace_back(points[2 * i], points[2 * i + 1], points[2 * i + 2]);
}

float vEasing::BezierEasing::GetValue(float t) const {
    // A t before the first segment falls in it and extrapolates; NaN matches nothing.
    for (const BezierSegment& s : segments)
        if (t <= s.End()) return s.GetValue(t);
    // Beyond the last segment its end height holds. An empty chain gives 0, which Blend turns into
    // start.
    return segments.empty() ? 0.0f : segments.back().B.y;
}

std::vector<Vector2> vEasing::BezierPoints(EaseType easeType) {
    // Points at odd positions are controls, which pull the curve without lying on it: in
    // easeOutBounce5 the height 1.5 between two heights of 1 produces a peak of only 1.25.
    switch (easeType) {
        case EaseType::easeOutBounce5:
            return {{0, 0},    {0.1f, 0.2f},   {0.333f, 1}, {0.466f, 1.5f},  {0.6f, 1}, {0.7f, 0.75f},
                    {0.8f, 1}, {0.866f, 1.2f}, {0.933f, 1}, {0.966f, 0.95f}, {1, 1}};
        case EaseType::easeOutBounce6:
            return {{0, 0},        {0.15f, 0.4f},  {0.3f, 1},      {0.37f, 1.5f}, {0.44f, 1},
                    {0.51f, 0.5f}, {0.58f, 1},     {0.65f, 1.25f}, {0.72f, 1},    {0.79f, 0.75f},
                    {0.86f, 1},    {0.93f, 1.15f}, {1, 1}};
        case EaseType::easeOutBounce5Small:
            return {{0, 0}, {0.3f, 0.2f}, {0.5f, 1}, {0.625f, 1.1f}, {0.75f, 1}, {0.875f, 0.9f}, {1, 1}};
        case EaseType::easeOutBounceGUI:
            // From x = 0.5 on, the heights are all 1, so the curve rests at its end value for the
            // second half.
            return {{0, 0}, {0.3f, 0.2f}, {0.5f, 1}, {0.6f, 1}, {0.7f, 1}, {0.8f, 1}, {0.9f, 1}, {0.95f, 1}, {1, 1}};
        case EaseType::easeOutBounceGUIScale:
            // Ten points: the last one belongs to no segment, so the curve ends at 1.05.
            return {{0, 0.2f},    {0.4f, 0.35f}, {0.5f, 0.5f},  {0.6f, 1.5f},    {0.7f, 1},
                    {0.8f, 0.5f}, {0.9f, 1},     {0.95f, 1.2f}, {0.975f, 1.05f}, {1, 1}};
        case EaseType::easeOutWheel:
            return {{0, 0}, {0.5f, 0.85f}, {0.7f, 0.97f}, {0.8f, 1}, {0.9f, 1.001f}, {0.95f, 0.9993f}, {1, 1}};
        case EaseType::easeInWheel:
            return {{0, 0}, {0.2f, 0.5f}, {1, 1}};
        default:
            return {};
    }
}

// --- easing objects --------------------------------------------------------------

namespace {

// Both blends the inverse flag could pick (start + f * (end - start) and
// end + (1 - f) * (start - end)) are the same value; one formula keeps them bit-equal.
// A curve at 1 gives the end itself: start + (end - start) may round off it.
float Blend(float start, float end, float f) {
    return f == 1.0f ? end : start + f * (end - start);
}

}  // namespace

float vEasing::EasingMethodImpl::GetValue(float start, float end, float value) const {
    // Sampling over 0 to 1 yields a bare fraction that Blend can test for exactly 1. Overshooting
    // curves return fractions outside that range, and these pass through unclamped.
    return Blend(start, end, easing(0.0f, 1.0f, value));
}

float vEasing::EasingMethodBezier::GetValue(float start, float end, float value) const {
    return Blend(start, end, easing.GetValue(value));
}

// Each call builds a new object that the caller owns. Since f begins as linear, an id without a
// case still gets a working method, never null.
std::unique_ptr<vEasing::EasingMethod> vEasing::GetEasingMethod(EaseType easeType, bool inverse) {
    EasingFunction f = &linear;
    switch (easeType) {
        case EaseType::easeInQuad:
            f = &easeInQuad;
            break;
        case EaseType::easeOutQuad:
            f = &easeOutQuad;
            break;
        case EaseType::easeInOutQuad:
            f = &easeInOutQuad;
            break;
        case EaseType::easeInCubic:
            f = &easeInCubic;
            break;
        case EaseType::easeOutCubic:
            f = &easeOutCubic;
            break;
        case EaseType::easeInOutCubic:
            f = &easeInOutCubic;
            break;
        case EaseType::easeInQuart:
            f = &easeInQuart;
            break;
        case EaseType::easeOutQuart:
            f = &easeOutQuart;
            break;
        case EaseType::easeInOutQuart:
            f = &easeInOutQuart;
            break;
        case EaseType::easeInQuint:
            f = &easeInQuint;
            break;
        case EaseType::easeOutQuint:
            f = &easeOutQuint;
            break;
        case EaseType::easeInOutQuint:
            f = &easeInOutQuint;
            break;
        case EaseType::easeInSine:
            f = &easeInSine;
            break;
        case EaseType::easeOutSine:
            f = &easeOutSine;
            break;
        case EaseType::easeInOutSine:
            f = &easeInOutSine;
            break;
        case EaseType::easeInExpo:
            f = &easeInExpo;
            break;
        case EaseType::easeOutExpo:
            f = &easeOutExpo;
            break;
        case EaseType::easeInOutExpo:
            f = &easeInOutExpo;
            break;
        case EaseType::easeInCirc:
            f = &easeInCirc;
            break;
        case EaseType::easeOutCirc:
            f = &easeOutCirc;
            break;
        case EaseType::easeInOutCirc:
            f = &easeInOutCirc;
            break;
        case EaseType::spring:
            f = &spring;
            break;
        case EaseType::easeInBounce:
            f = &easeInBounce;
            break;
        case EaseType::easeOutBounce:
            f = &easeOutBounce;
            break;
        case EaseType::easeInOutBounce:
            f = &easeInOutBounce;
            break;
        case EaseType::easeInBack:
            f = &easeInBack;
            break;
        case EaseType::easeOutBack:
            f = &easeOutBack;
            break;
        case EaseType::easeInOutBack:
            f = &easeInOutBack;
            break;
        case EaseType::easeInElastic:
            f = &easeInElastic;
            break;
        case EaseType::easeOutElastic:
            f = &easeOutElastic;
            break;
        case EaseType::easeInOutElastic:
            f = &easeInOutElastic;
            break;
        case EaseType::easeOutBounce5:
        case EaseType::easeOutBounce6:
        case EaseType::easeOutBounce5Small:
        case EaseType::easeOutBounceGUI:
        case EaseType::easeOutBounceGUIScale:
        case EaseType::easeOutWheel:
        case EaseType::easeInWheel:
            return std::make_unique<EasingMethodBezier>(BezierEasing(BezierPoints(easeType)), inverse);
        default:  // linear, punch, none and unknown ids
            break;
    }
    return std::make_unique<EasingMethodImpl>(f, inverse);
}

float vEasing::GetEasedValue(float t, EaseType easeType) {
    // The method object lives only for this call, so code sampling one curve often can keep the
    // result of GetEasingMethod instead.
    return GetEasingMethod(easeType, false)->GetValue(0, 1, t);
}

}  // namespace mz
