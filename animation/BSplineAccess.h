#pragma once
// A polyline walked by arc length: access(f) is the point at the fraction f of its
// length, so an eased fraction moves along the curve at an even pace. Built once per
// path tween; access() does not allocate.

#include <vector>

#include "engine/Math.h"

namespace mz {

class BSplineAccess {
public:
    struct SplineLine {
        Vector3 lineFrom;
        Vector3 lineTo;
        Vector3 diff;    // lineTo - lineFrom
        float distance;  // length of diff
    };

    explicit BSplineAccess(const std::vector<Vector3>& points);

    // param clamped to 0..1. With fewer than two points there are no lines: the one
    // point (or the origin, for none) is returned; path tweens refuse such paths.
    Vector3 access(float param) const;

    std::vector<SplineLine> lines;
    float sumDistance = 0.0f;

private:
    Vector3 single_{0.0f};
};

}  // namespace mz
