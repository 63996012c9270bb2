#pragma once
// Drawing helpers shared by the art books: shape paths, the glossy fill of the game's
// pieces and icons, soft shadows and glows, and outlined text. Coordinates are
// canvas pixels, y down; paths are appended to the context's current path.

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "tools/artgen/Font.h"
#include "tools/artgen/Rgba.h"

namespace mz::artgen {

struct Point {
    double x = 0, y = 0;
};

class Paint {
public:
    using PathFn = std::function<void(cairo_t*)>;

    // --- paths
    static void Circle(cairo_t* cr, double cx, double cy, double r);
    static void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
    static void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
    // A closed polygon whose corners are rounded with curves reaching `radius` pixels
    // along each side (at most half of the side).
    static void RoundedPolygon(cairo_t* cr, const std::vector<Point>& pts, double radius);
    // n corners on a circle, the first at `startDeg` (0 = right, 90 = down).
    static std::vector<Point> RegularPolygon(double cx, double cy, double r, int n, double startDeg);
    // 2n corners alternating between the outer and inner radius.
    static std::vector<Point> StarPoints(double cx, double cy, double outer, double inner, int n, double startDeg);
    // Shapes of size about 2r centred on (cx, cy).
    static void Heart(cairo_t* cr, double cx, double cy, double r);
    static void Drop(cairo_t* cr, double cx, double cy, double r);
    static void Polygon(cairo_t* cr, const std::vector<Point>& pts);

    // --- fills
    // The look of the game's gems: a soft shadow below, a body with a light top-left
    // and dark bottom-right, a darker rim inside the outline, a glossy highlight on
    // the upper part and a reflected light at the bottom. (cx, cy, r) is the shape's
    // centre and rough radius, used to place the lights.
    static void Glossy(cairo_t* cr, const PathFn& path, const Rgba& base, double cx, double cy, double r);
    // The same body without shadow or gloss: for parts of larger drawings.
    static void Shaded(cairo_t* cr, const PathFn& path, const Rgba& base, double cx, double cy, double r);
    // A white highlight ellipse, fading downward, clipped to `clip`.
    static void Gloss(cairo_t* cr, const PathFn& clip, double cx, double cy, double rx, double ry, double alpha);
    // A white highlight that follows the shape: the path shrunk towards its middle, so it
    // keeps off the rim, rising smoothly from nothing at the top and fading out by the
    // middle, with a soft round light in the upper left. Nowhere does it end in an edge
    // across the shape, whatever its top looks like (tips, lobes, corners).
    static void SoftGloss(cairo_t* cr, const PathFn& path, double alpha);
    // A soft-edged shadow of the path, offset by (dx, dy), edges blurred over `spread` px.
    static void SoftShadow(cairo_t* cr, const PathFn& path, double dx, double dy, double spread, double alpha);
    // A four-pointed twinkle.
    static void Sparkle(cairo_t* cr, double cx, double cy, double r, double alpha);
    // A twinkle of radius r at the first point on the way from `from` to `to` where it
    // and a margin round it lie inside the path; nothing when it fits nowhere on the way.
    static void SparkleInside(cairo_t* cr, const PathFn& path, Point from, Point to, double r, double alpha);
    // A radial glow from `inner` at the centre to `outer` at radius r.
    static void Glow(cairo_t* cr, double cx, double cy, double r, const Rgba& inner, const Rgba& outer);
    // Strokes the path with a line of width w and colour c.
    static void Stroke(cairo_t* cr, const PathFn& path, double w, const Rgba& c);
    static void Fill(cairo_t* cr, const PathFn& path, const Rgba& c);
    // Fills with a vertical gradient from `top` at y0 to `bottom` at y1.
    static void FillVertical(cairo_t* cr, const PathFn& path, double y0, double y1, const Rgba& top,
                             const Rgba& bottom);

    // --- text
    // Width and height of the text's ink at `size` px.
    static Point MeasureText(const Font& font, const std::string& text, double size);
    // Big game lettering centred on (cx, cy): a dark outline of `outline` px, a
    // vertical gradient fill from `top` to `bottom`, a gloss on the upper half and a
    // soft shadow below.
    static void Lettering(cairo_t* cr, const Font& font, const std::string& text, double cx, double cy, double size,
                          const Rgba& top, const Rgba& bottom, const Rgba& outlineColour, double outline);
};

}  // namespace mz::artgen
