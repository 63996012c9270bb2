#pragma once
// Uniform clamped B-splines sampled into polylines (Cox-de Boor recursion). The curve
// starts at the first control point and ends at the last.

#include <vector>

#include "engine/Math.h"

namespace mz {

class BSplines {
public:
    BSplines() = delete;

    // t is the order (degree + 1). Returns num_output points; the control list itself
    // when there are fewer control points than the order; the last control point
    // alone when num_output <= 1.
    static std::vector<Vector3> bspline3d(int t, const std::vector<Vector3>& control, int num_output);
    static std::vector<Vector2> bspline2d(int t, const std::vector<Vector2>& control, int num_output);
    static std::vector<float> bspline1d(int t, const std::vector<float>& control, int num_output);

    // One basis function at parameter v over the knot vector u.
    static float blend(int k, int t, const std::vector<int>& u, float v);
};

}  // namespace mz
