#pragma once
// The breathing of the gradient animators: 0.5 + 0.5 sin(2 pi time / interval), from
// 0.5 at time 0 up to 1 at a quarter interval, down to 0 at three quarters. An interval
// of 0 or less (or not a number) has no period: the blend stays at the even mix.

#include <cmath>

#include "engine/Math.h"

namespace mz {

inline float GradientBlendFactor(float time, float interval) {
    if (!(interval > 0) || !std::isfinite(interval)) return 0.5f;
    const double phase = std::fmod(static_cast<double>(time) / interval, 1.0);
    return static_cast<float>(0.5 + 0.5 * std::sin(2 * 3.14159265358979323846 * phase));
}

// from + (to - from) x k in all four channels, k unclamped.
inline Color GradientBlend(const Color& from, const Color& to, float k) {
    return {from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k, from.b + (to.b - from.b) * k,
            from.a + (to.a - from.a) * k};
}

}  // namespace mz
