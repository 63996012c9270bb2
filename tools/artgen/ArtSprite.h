#pragma once
// One drawn sprite before packing: its picture and what its definition says.

#include <cairo.h>

#include <array>
#include <functional>
#include <string>

#include "tools/artgen/Image.h"

namespace mz::artgen {

struct ArtSprite {
    std::string name;
    Image image;
    // Fractions of the width and height from the bottom-left corner.
    double pivotX = 0.5, pivotY = 0.5;
    // Nine-slice borders in pixels: left, right, top, bottom (0 when not sliced).
    std::array<int, 4> border{0, 0, 0, 0};
    // The picture reaches its edges on purpose (sliced, tiled or stretched art);
    // every other sprite keeps a transparent margin.
    bool edgeToEdge = false;

    // A w x h sprite drawn by `draw` on a fresh transparent canvas.
    static ArtSprite Drawn(std::string name, int w, int h, const std::function<void(cairo_t*)>& draw);
    // The same drawing made at the design size (dw x dh) and scaled to w x h.
    static ArtSprite Scaled(std::string name, int w, int h, double dw, double dh,
                            const std::function<void(cairo_t*)>& draw);

    ArtSprite& Pivot(double x, double y) {
        pivotX = x;
        pivotY = y;
        return *this;
    }
    ArtSprite& Border(int left, int right, int top, int bottom) {
        border = {left, right, top, bottom};
        return *this;
    }
    ArtSprite& EdgeToEdge() {
        edgeToEdge = true;
        return *this;
    }
};

}  // namespace mz::artgen
