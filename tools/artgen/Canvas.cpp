/*
 * Allocates a Cairo image surface and a drawing context on it, sets round joins and caps as the
 * drawing defaults, and frees both on destruction.
 */
#include "tools/artgen/Canvas.h"

#include <cassert>

namespace mz::artgen {

Canvas::Canvas(int w, int h)
    : w_(w), h_(h), surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)), cr_(cairo_create(surface_)) {
    assert(cairo_status(cr_) == CAIRO_STATUS_SUCCESS);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    // The context goes first, since it draws on the surface.
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

Image Canvas::ToImage() const {
    return Image::FromCairo(surface_);
}

}  // namespace mz::artgen
