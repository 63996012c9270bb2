#pragma once
// Easing curves by id. An easing object maps a time fraction t (normally 0..1) to a
// value between a start and an end: start + f(t) * (end - start). The ids are stored
// as numbers in scene data and animation keyframes, so their numbering is fixed.
//
// Callers fetch an easing object once (per tween, per component) and keep it: every
// GetEasingMethod call allocates, the Bezier ids a point list and segments as well.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"

namespace mz {

class vEasing {
public:
    vEasing() = delete;

    enum class EaseType : std::int32_t {
        easeInQuad = 0,
        easeOutQuad = 1,
        easeInOutQuad = 2,
        easeInCubic = 3,
        easeOutCubic = 4,
        easeInOutCubic = 5,
        easeInQuart = 6,
        easeOutQuart = 7,
        easeInOutQuart = 8,
        easeInQuint = 9,
        easeOutQuint = 10,
        easeInOutQuint = 11,
        easeInSine = 12,
        easeOutSine = 13,
        easeInOutSine = 14,
        easeInExpo = 15,
        easeOutExpo = 16,
        easeInOutExpo = 17,
        easeInCirc = 18,
        easeOutCirc = 19,
        easeInOutCirc = 20,
        linear = 21,
        spring = 22,
        easeInBounce = 23,
        easeOutBounce = 24,
        easeInOutBounce = 25,
        easeInBack = 26,
        easeOutBack = 27,
        easeInOutBack = 28,
        easeInElastic = 29,
        easeOutElastic = 30,
        easeInOutElastic = 31,
        punch = 32,  // eases as linear
        easeOutBounce5 = 33,
        easeOutBounce6 = 34,
        easeOutBounce5Small = 35,
        easeOutBounceGUI = 36,
        easeOutBounceGUIScale = 37,  // 0.2 at t = 0, 1.05 from t = 0.975 on
        easeOutWheel = 38,
        easeInWheel = 39,
        none = 40,  // eases as linear
    };

    // (start, end, t) -> start + (end - start) * f(t).
    using EasingFunction = float (*)(float start, float end, float value);

    class EasingMethod {
    public:
        virtual ~EasingMethod() = default;
        virtual float GetValue(float start, float end, float value) const = 0;
    };

    // One quadratic Bezier piece: from A through control C to B. Only the x of A and
    // B count: they pick the segment and scale its parameter.
    class BezierSegment {
    public:
        BezierSegment(Vector2 a, Vector2 c, Vector2 b) : A(a), C(c), B(b), length(b.x - a.x) {}
        float Length() const { return length; }
        float Start() const { return A.x; }
        float End() const { return B.x; }
        float GetValue(float x) const { return GetValueNormalized((x - A.x) / length); }
        float GetValueNormalized(float u) const;

        Vector2 A, C, B;

    private:
        float length;
    };

    // A chain of segments over points P0..Pn-1: even points lie on the curve, odd
    // points are controls; an even count leaves the last point out.
    class BezierEasing {
    public:
        explicit BezierEasing(const std::vector<Vector2>& points);
        float GetValue(float t) const;

        std::vector<BezierSegment> segments;
    };

    class EasingMethodImpl : public EasingMethod {
    public:
        EasingMethodImpl(EasingFunction easing, bool inverse) : easing(easing), inverse(inverse) {}
        float GetValue(float start, float end, float value) const override;

        EasingFunction easing;
        bool inverse;  // kept; both forms of the blend give the same value
    };

    class EasingMethodBezier : public EasingMethod {
    public:
        EasingMethodBezier(BezierEasing easing, bool inverse) : easing(std::move(easing)), inverse(inverse) {}
        float GetValue(float start, float end, float value) const override;

        BezierEasing easing;
        bool inverse;
    };

    // A fixed fraction with its curve: the keyframe animator's blends.
    class EasingObject {
    public:
        EasingObject(EaseType easeType, float t) : val(t), ease(GetEasingMethod(easeType, false)) {}
        float Get(float from, float to) const { return ease->GetValue(from, to, val); }
        float Val() const { return ease->GetValue(0.0f, 1.0f, val); }

        float val;
        std::shared_ptr<const EasingMethod> ease;
    };

    // A new easing object for the id; ids without a curve of their own (32, 40 and
    // anything outside 0..40) give linear.
    static std::unique_ptr<EasingMethod> GetEasingMethod(EaseType easeType, bool inverse = false);
    // The bare curve value f(t); allocates, so for single values only.
    static float GetEasedValue(float t, EaseType easeType);

    // The equations, each (start, end, t).
    static float easeInQuad(float start, float end, float value);
    static float easeOutQuad(float start, float end, float value);
    static float easeInOutQuad(float start, float end, float value);
    static float easeInCubic(float start, float end, float value);
    static float easeOutCubic(float start, float end, float value);
    static float easeInOutCubic(float start, float end, float value);
    static float easeInQuart(float start, float end, float value);
    static float easeOutQuart(float start, float end, float value);
    static float easeInOutQuart(float start, float end, float value);
    static float easeInQuint(float start, float end, float value);
    static float easeOutQuint(float start, float end, float value);
    static float easeInOutQuint(float start, float end, float value);
    static float easeInSine(float start, float end, float value);
    static float easeOutSine(float start, float end, float value);
    static float easeInOutSine(float start, float end, float value);
    static float easeInExpo(float start, float end, float value);
    static float easeOutExpo(float start, float end, float value);
    static float easeInOutExpo(float start, float end, float value);
    static float easeInCirc(float start, float end, float value);
    static float easeOutCirc(float start, float end, float value);
    static float easeInOutCirc(float start, float end, float value);
    static float linear(float start, float end, float value);
    static float spring(float start, float end, float value);
    static float easeInBounce(float start, float end, float value);
    static float easeOutBounce(float start, float end, float value);
    static float easeInOutBounce(float start, float end, float value);
    static float easeInBack(float start, float end, float value);
    static float easeOutBack(float start, float end, float value);
    static float easeInOutBack(float start, float end, float value);
    static float easeInElastic(float start, float end, float value);
    static float easeOutElastic(float start, float end, float value);
    static float easeInOutElastic(float start, float end, float value);
    // Angle blend in degrees the short way across 0/360; no id selects it.
    static float clerp(float start, float end, float value);
    // 0 at t = 0 and 1, a decaying wobble between; no id selects it.
    static float punch(float amplitude, float value);

    // The point list of a Bezier id (33..39); empty for the others.
    static std::vector<Vector2> BezierPoints(EaseType easeType);
};

}  // namespace mz
