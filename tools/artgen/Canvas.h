#pragma once
// A Cairo drawing surface of one sprite, owning its surface and context.

#include <cairo.h>

#include "tools/artgen/Image.h"

namespace mz::artgen {

class Canvas {
public:
    // Transparent, w x h pixels, antialiased; the origin is the top-left corner.
    Canvas(int w, int h);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    int width() const { return w_; }
    int height() const { return h_; }
    // The pixels drawn so far, with straight alpha.
    Image ToImage() const;

private:
    int w_, h_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace mz::artgen
