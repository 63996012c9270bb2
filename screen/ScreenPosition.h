#pragma once
// Anchors of the virtual canvas, stored as these numbers in scene data.

namespace mz {

enum class ScreenPosition {
    TopLeft = 0,
    TopHalf = 1,
    TopRight = 2,
    BottomLeft = 3,
    BottomHalf = 4,
    BottomRight = 5,
    Center = 6,
    MobileWindowCont = 7,
    MiddleLeft = 8,
    MiddleCenter = 9,
    MiddleRight = 10,
    Zero = 11,
    MobileWindowContTop = 12,
};

class ComponentParams;

// Reads "position" as a number or an anchor name ("TopLeft"); a number outside the
// list is kept (it places like Zero).
ScreenPosition ReadScreenPosition(const ComponentParams& params, const char* key, ScreenPosition fallback);

}  // namespace mz
