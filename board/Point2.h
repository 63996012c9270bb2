#pragma once
// A second (column, row) record of the same shape as Point; Point::From2 converts it.

namespace mz {

class Point2 {
public:
    int x = 0;
    int y = 0;

    Point2() = default;
    Point2(int x, int y) : x(x), y(y) {}
    friend bool operator==(const Point2&, const Point2&) = default;
};

}  // namespace mz
