/*
 * Converts hue, saturation and value to red, green and blue, picking the channel order by which
 * sixth of the colour circle the hue falls in.
 */
#include "tools/artgen/Rgba.h"

#include <cmath>

namespace mz::artgen {

Rgba Rgba::Hsv(double h, double s, double v, double alpha) {
    h = h - std::floor(h);
    const double f = h * 6;
    // Rounding can lift a tiny negative hue to exactly 1, which makes f 6; the remainder wraps
    // that to sector 0.
    const int sector = static_cast<int>(f) % 6;
    const double frac = f - std::floor(f);
    const double p = v * (1 - s), q = v * (1 - s * frac), t = v * (1 - s * (1 - frac));
    switch (sector) {
        case 0:
            return Rgba{v, t, p, alpha};
        case 1:
            return Rgba{q, v, p, alpha};
        case 2:
            return Rgba{p, v, t, alpha};
        case 3:
            return Rgba{p, q, v, alpha};
        case 4:
            return Rgba{t, p, v, alpha};
        default:
            return Rgba{v, p, q, alpha};
    }
}

}  // namespace mz::artgen
