#pragma once
// What a tutorial step highlights: a circle, a rectangle with a hole (and blockers round
// it) or nothing visible, at a point with a size. Board steps give world points, window
// and top-bar steps canvas points (y counted downwards).

#include "engine/Math.h"

namespace mz {

struct TutorialHighlightData {
    enum class Shape { Circle = 0, Rectangle = 1, None = 2 };

    Shape shape = Shape::Circle;
    Vector2 hex{-1, -1};
    Vector2 position{0, 0};
    Vector2 scale{1, 1};

    TutorialHighlightData() = default;
    TutorialHighlightData(Shape shape, Vector2 position, Vector2 scale)
        : shape(shape), position(position), scale(scale) {}
};

}  // namespace mz
