/*
 * Samples a B-spline at evenly spaced parameters. The three public functions share one template,
 * which builds the knot vector, sums the control points weighted by blend for each sample, and
 * closes with the last control point itself.
 */
#include "animation/BSplines.h"

namespace mz {

namespace {

// Knots: t zeros, then 1, 2, ... up to n - t + 1, then n - t + 2 to the end.
std::vector<int> Knots(int t, int count) {
    // For t = 3 and 5 control points the knots are 0 0 0 1 2 3 3 3: t + count entries, the end
    // values repeated t times so that the curve meets the end points.
    const int n = count - 1;
    std::vector<int> u(static_cast<size_t>(t + count));
    for (int j = 0; j < t + count; ++j) u[static_cast<size_t>(j)] = j < t ? 0 : (j <= n ? j - t + 1 : n - t + 2);
    return u;
}

template <class V>
V Point(int t, const std::vector<int>& u, const std::vector<V>& control, float v) {
    V out{};
    for (size_t k = 0; k < control.size(); ++k) out += BSplines::blend(static_cast<int>(k), t, u, v) * control[k];
    return out;
}

template <class V>
std::vector<V> Sample(int t, const std::vector<V>& control, int numOutput) {
    const int count = static_cast<int>(control.size());
    // Also catches an empty list, since any t from 1 up is then at least count + 1; the
    // control.back() calls below rely on it.
    if (t < 1 || t >= count + 1) return control;  // an order below 1 has no curve
    if (numOutput <= 1) return {control.back()};
    const int n = count - 1;
    const std::vector<int> u = Knots(t, count);
    const float step = static_cast<float>(n - t + 2) / static_cast<float>(numOutput - 1);
    std::vector<V> out;
    out.reserve(static_cast<size_t>(numOutput));
    float v = 0.0f;
    for (int i = 0; i < numOutput - 1; ++i) {
        out.push_back(Point(t, u, control, v));
        v += step;  // accumulated, as the curve was always sampled
    }
    // At the end parameter the half-open test in blend makes every basis function 0, so Point
    // would return zero there.
    out.push_back(control.back());
    return out;
}

}  // namespace

float BSplines::blend(int k, int t, const std::vector<int>& u, float v) {
    const auto at = [&u](int i) { return static_cast<float>(u[static_cast<size_t>(i)]); };
    // The half-open range puts a v that falls on a knot into one span only, so its weight is not
    // counted twice.
    if (t == 1) return at(k) <= v && v < at(k + 1) ? 1.0f : 0.0f;
    float value = 0.0f;
    // A term whose denominator is 0 is left out.
    if (u[static_cast<size_t>(k + t - 1)] != u[static_cast<size_t>(k)])
        value += (v - at(k)) / (at(k + t - 1) - at(k)) * blend(k, t - 1, u, v);
    if (u[static_cast<size_t>(k + t)] != u[static_cast<size_t>(k + 1)])
        value += (at(k + t) - v) / (at(k + t) - at(k + 1)) * blend(k + 1, t - 1, u, v);
    return value;
}

std::vector<Vector3> BSplines::bspline3d(int t, const std::vector<Vector3>& control, int num_output) {
    return Sample(t, control, num_output);
}

std::vector<Vector2> BSplines::bspline2d(int t, const std::vector<Vector2>& control, int num_output) {
    return Sample(t, control, num_output);
}

std::vector<float> BSplines::bspline1d(int t, const std::vector<float>& control, int num_output) {
    return Sample(t, control, num_output);
}

}  // namespace mz
