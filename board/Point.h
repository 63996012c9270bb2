#pragma once
// A board cell by column and row: the unit of tutorial cell lists, booster targets and
// tap results. Plain data; the operators are the small arithmetic the board needs.

#include "engine/Math.h"

namespace mz {

class Point2;

class Point {
public:
    int x = 0;  // column
    int y = 0;  // row

    Point() = default;
    Point(int x, int y) : x(x), y(y) {}

    static Point From2(const Point2& p);

    friend bool operator==(const Point&, const Point&) = default;
    friend Point operator+(const Point& a, const Point& b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator*(const Point& p, float f) {
        return {static_cast<float>(p.x) * f, static_cast<float>(p.y) * f};
    }
    // Each component divided, truncating towards zero (as integer division does).
    friend Point operator/(const Point& p, int d) { return {p.x / d, p.y / d}; }

    // sqrt(dx^2 + dy^2): the squares summed in integers, then converted.
    static float Distance(const Point& a, const Point& b);
    static float SquaredDistance(const Point& a, const Point& b);
};

}  // namespace mz
