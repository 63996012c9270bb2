/*
 * Converts and measures cells; Distance is the root of SquaredDistance, so cells 3 columns and 4
 * rows apart give 25, then 5.
 */
#include "board/Point.h"

#include <cmath>
#include <cstdint>

#include "board/Point2.h"

namespace mz {

Point Point::From2(const Point2& p) {
    return {p.x, p.y};
}

float Point::Distance(const Point& a, const Point& b) {
    return std::sqrt(SquaredDistance(a, b));
}

float Point::SquaredDistance(const Point& a, const Point& b) {
    // The products need 64 bits: a difference of 50000 squares to 2500000000, beyond a 32-bit int.
    const std::int64_t dx = a.x - b.x, dy = a.y - b.y;
    return static_cast<float>(dx * dx + dy * dy);
}

}  // namespace mz
