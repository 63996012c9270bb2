#pragma once
// A drawing colour, components 0..1, with the small colour arithmetic the art uses.

#include <cairo.h>

#include <cstdint>

namespace mz::artgen {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;

    // 0xRRGGBB, opaque.
    static constexpr Rgba Hex(std::uint32_t rgb, double alpha = 1) {
        return Rgba{((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
    }
    // Hue, saturation and value 0..1 (hue wraps).
    static Rgba Hsv(double h, double s, double v, double alpha = 1);

    // Towards white (t = 1 is white) and towards black, alpha kept.
    Rgba Lighter(double t) const { return Mix(Rgba{1, 1, 1, a}, t); }
    Rgba Darker(double t) const { return Mix(Rgba{0, 0, 0, a}, t); }
    Rgba Mix(const Rgba& o, double t) const {
        return Rgba{r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
    Rgba WithAlpha(double alpha) const { return Rgba{r, g, b, alpha}; }

    void Use(cairo_t* cr) const { cairo_set_source_rgba(cr, r, g, b, a); }
    void AddStop(cairo_pattern_t* p, double offset) const { cairo_pattern_add_color_stop_rgba(p, offset, r, g, b, a); }
};

}  // namespace mz::artgen
