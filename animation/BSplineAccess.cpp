/*
 * Measures the straight lines between the points once, then finds a point by walking those lines
 * until the wanted distance is used up.
 */
#include "animation/BSplineAccess.h"

#include <glm/geometric.hpp>

namespace mz {

BSplineAccess::BSplineAccess(const std::vector<Vector3>& points) {
    if (!points.empty()) single_ = points.front();
    lines.reserve(points.size() > 1 ? points.size() - 1 : 0);
    for (size_t i = 1; i < points.size(); ++i) {
        SplineLine line{points[i - 1], points[i], points[i] - points[i - 1], 0.0f};
        line.distance = glm::length(line.diff);
        sumDistance += line.distance;
        lines.push_back(line);
    }
}

Vector3 BSplineAccess::access(float param) const {
    if (lines.empty()) return single_;
    // With lines of length 3 and 7, param 0.5 gives c = 5: the first line is skipped, leaving 2,
    // so the result lies 2/7 along the second.
    float c = Clamp01(param) * sumDistance;
    for (const SplineLine& line : lines) {
        if (c > line.distance) {
            c -= line.distance;
            continue;
        }
        // Here c is 0 as well, as on a path that begins with repeated points; dividing would give
        // NaN.
        if (line.distance == 0.0f) return line.lineFrom;
        return line.lineFrom + line.diff * (c / line.distance);
    }
    return lines.back().lineTo;  // float error left over at param 1
}

}  // namespace mz
