/*
 * Appends shape outlines to a cairo context and paints them as layers of fills, strokes, gradients
 * and clips. The path helpers leave their outline pending on the context, while the painters that
 * take a PathFn clear the current path and call the function themselves, sometimes several times,
 * so it must append the same outline on each call. Painters bracket their work with cairo_save and
 * cairo_restore, which bring back source, clip, transform and line width but not the path, so a
 * path the caller had pending is lost. Glossy and Lettering stack the simpler painters from the
 * shadow upwards, and their order decides what covers what.
 */
#include "tools/artgen/Paint.h"

#include <algorithm>
#include <cmath>

namespace mz::artgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

double Rad(double deg) {
    return deg * kPi / 180.0;
}

// Centres the current font's ink box of `text` on (cx, cy) and leaves the pen there.
void MoveToCentred(cairo_t* cr, const std::string& text, double cx, double cy) {
    // The bearings are the offset from the pen to the ink box, so subtracting them centres the
    // visible ink, not the advance box. With width 40, x_bearing 2 and cx 100 the pen goes to 78
    // and the ink spans 80 to 120.
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
}

}  // namespace

void Paint::Circle(cairo_t* cr, double cx, double cy, double r) {
    // Without a new sub-path cairo_arc would draw a line from the current point to the start of
    // the arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

void Paint::Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A unit circle under a scaled transform gives the ellipse. The transform is dropped before
    // anyone strokes the path, so line widths stay even. Both radii must be non-zero, because
    // cairo rejects a singular matrix and puts the context in an error state.
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void Paint::RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Keeps opposite corners from overlapping: a 100 by 20 box asked for radius 30 gets 10, which
    // makes its ends half circles.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    // The arcs run clockwise on screen from the top right corner; cairo_arc joins each one to the
    // previous end with a line, which draws the straight sides.
    cairo_arc(cr, x + w - r, y + r, r, Rad(-90), 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, Rad(90));
    cairo_arc(cr, x + r, y + h - r, r, Rad(90), Rad(180));
    cairo_arc(cr, x + r, y + r, r, Rad(180), Rad(270));
    cairo_close_path(cr);
}

void Paint::RoundedPolygon(cairo_t* cr, const std::vector<Point>& pts, double radius) {
    const std::size_t n = pts.size();
    if (n < 3) return;
    auto toward = [](Point a, Point b, double d) {
        // Going at most half a side lets the curves of two neighbouring corners meet but never
        // cross: on a side of 10, radius 8 is cut to 5. Coinciding points have length 0 and return
        // `a` itself, which avoids a division by zero.
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        const double t = len > 0 ? std::min(d, len / 2) / len : 0;
        return Point{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    };
    cairo_new_sub_path(cr);
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero at i =
        // 0.
        const Point prev = pts[(i + n - 1) % n], cur = pts[i], next = pts[(i + 1) % n];
        const Point in = toward(cur, prev, radius), out = toward(cur, next, radius);
        if (i == 0) {
            cairo_move_to(cr, in.x, in.y);
        } else {
            cairo_line_to(cr, in.x, in.y);
        }
        // Control points two thirds of the way to the corner: close to a circular arc.
        cairo_curve_to(cr, in.x + (cur.x - in.x) * 0.66, in.y + (cur.y - in.y) * 0.66, out.x + (cur.x - out.x) * 0.66,
                       out.y + (cur.y - out.y) * 0.66, out.x, out.y);
    }
    // Closing draws the last side, from the final corner's exit point back to the first corner's
    // entry point.
    cairo_close_path(cr);
}

std::vector<Point> Paint::RegularPolygon(double cx, double cy, double r, int n, double startDeg) {
    std::vector<Point> pts;
    for (int i = 0; i < n; ++i) {
        // Angles grow clockwise on screen because y points down: n = 4 from -90 gives top, right,
        // bottom, left.
        const double a = Rad(startDeg + 360.0 * i / n);
        pts.push_back(Point{cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

std::vector<Point> Paint::StarPoints(double cx, double cy, double outer, double inner, int n, double startDeg) {
    std::vector<Point> pts;
    for (int i = 0; i < 2 * n; ++i) {
        // Half the step of a regular n-gon, since outer and inner corners alternate: n = 5 gives
        // ten points 36 degrees apart, with the even ones on the outer radius.
        const double a = Rad(startDeg + 180.0 * i / n);
        const double r = i % 2 == 0 ? outer : inner;
        pts.push_back(Point{cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

void Paint::Heart(cairo_t* cr, double cx, double cy, double r) {
    // Maps coordinates in units of r round the centre to the canvas. The outline starts at the
    // notch (0, -0.5), goes over the right lobe down to the tip (0, 0.95), and returns by the
    // mirrored left side.
    auto P = [&](double x, double y) { return Point{cx + x * r, cy + y * r}; };
    const Point s = P(0, -0.5);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, s.x, s.y);
    Point a = P(0.2, -1.0), b = P(1.0, -1.0), c = P(1.0, -0.32);
    cairo_curve_to(cr, a.x, a.y, b.x, b.y, c.x, c.y);
    a = P(1.0, 0.2), b = P(0.5, 0.55), c = P(0, 0.95);
    cairo_curve_to(cr, a.x, a.y, b.x, b.y, c.x, c.y);
    a = P(-0.5, 0.55), b = P(-1.0, 0.2), c = P(-1.0, -0.32);
    cairo_curve_to(cr, a.x, a.y, b.x, b.y, c.x, c.y);
    a = P(-1.0, -1.0), b = P(-0.2, -1.0), c = s;
    cairo_curve_to(cr, a.x, a.y, b.x, b.y, c.x, c.y);
    cairo_close_path(cr);
}

void Paint::Drop(cairo_t* cr, double cx, double cy, double r) {
    // A round belly of radius 0.72 r low in the box, drawn up to a point at the top.
    const double br = 0.72 * r, by = cy + 0.26 * r;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - r);
    cairo_curve_to(cr, cx + 0.25 * r, cy - 0.62 * r, cx + br, cy - 0.3 * r, cx + br, by);
    // With y down, 0 to pi sweeps through the bottom. The side curves end exactly where this arc
    // starts and stops, with their control points straight above, so the joints are smooth.
    cairo_arc(cr, cx, by, br, 0, kPi);
    cairo_curve_to(cr, cx - br, cy - 0.3 * r, cx - 0.25 * r, cy - 0.62 * r, cx, cy - r);
    cairo_close_path(cr);
}

void Paint::Polygon(cairo_t* cr, const std::vector<Point>& pts) {
    if (pts.empty()) return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
    cairo_close_path(cr);
}

// The outline comes from `path` alone; (cx, cy, r) merely place the lights, so a rough radius is
// enough.
void Paint::Shaded(cairo_t* cr, const PathFn& path, const Rgba& base, double cx, double cy, double r) {
    cairo_save(cr);
    // The gradient's small start circle sits up and to the left, which puts the lightest tone
    // there and the darkest at the far lower right. Beyond 1.15 r the last colour simply
    // continues.
    cairo_pattern_t* body = cairo_pattern_create_radial(cx - 0.3 * r, cy - 0.4 * r, 0.05 * r, cx, cy, 1.15 * r);
    base.Lighter(0.5).AddStop(body, 0);
    base.Lighter(0.1).AddStop(body, 0.35);
    base.AddStop(body, 0.65);
    base.Darker(0.3).AddStop(body, 1);
    cairo_new_path(cr);
    path(cr);
    cairo_set_source(cr, body);
    // The preserving calls keep the outline for the clip and then the rim stroke, so `path` is run
    // once here.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    // Rim: a stroke twice as wide as wanted, clipped to the shape, so only its inner half shows.
    cairo_clip_preserve(cr);
    // At r = 100 the line is 14 wide and 7 show; the floor of 2 leaves a visible rim of 1 on tiny
    // shapes.
    cairo_set_line_width(cr, std::max(2.0, 0.14 * r));
    base.Darker(0.45).WithAlpha(0.85 * base.a).Use(cr);
    cairo_stroke(cr);
    // Reflected light along the bottom.
    cairo_pattern_t* bounce = cairo_pattern_create_radial(cx + 0.1 * r, cy + 0.95 * r, 0, cx, cy + 0.95 * r, 0.7 * r);
    base.Lighter(0.45).WithAlpha(0.55).AddStop(bounce, 0);
    base.Lighter(0.45).WithAlpha(0).AddStop(bounce, 1);
    cairo_set_source(cr, bounce);
    // Paints the whole clip area, so the light stays inside the shape; past the gradient's radius
    // its alpha is 0.
    cairo_paint(cr);
    cairo_pattern_destroy(bounce);
    cairo_restore(cr);
}

void Paint::Gloss(cairo_t* cr, const PathFn& clip, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_new_path(cr);
    clip(cr);
    // Clipping also consumes the path, so the ellipse below starts from an empty one.
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - ry, 0, cy + ry);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.0);
    Ellipse(cr, cx, cy, rx, ry);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void Paint::SoftGloss(cairo_t* cr, const PathFn& path, double alpha) {
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    double x0, y0, x1, y1;
    // The extents must be read before cairo_clip, which clears the path.
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    cairo_clip(cr);
    const double w = x1 - x0, h = y1 - y0, mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
    // The shrunk copy is built under a scaling transform; the path keeps its device
    // coordinates when the transform is dropped, so the gradient below is laid in the
    // drawing's own units.
    cairo_save(cr);
    // Cairo applies these to points in reverse order: the middle moves to the origin, the shape
    // shrinks to 84 %, then it returns 3 % of the height lower.
    cairo_translate(cr, mx, my + 0.03 * h);
    cairo_scale(cr, 0.84, 0.84);
    cairo_translate(cr, -mx, -my);
    cairo_new_path(cr);
    path(cr);
    cairo_restore(cr);
    // The light starts from nothing at the shrunk copy's own top, so no part of its
    // outline (a rounded lobe, a flat corner) shows as an edge.
    const double top = my + 0.03 * h + 0.84 * (y0 - my);
    // For a shape from y 0 to 100 the shrunk copy's top is 50 + 3 - 42 = 11, so the light peaks
    // near 26 and is gone at 49, just above the middle.
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, top, 0, top + 0.38 * h);
    cairo_pattern_add_color_stop_rgba(fade, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0.4, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(fade, 0.68, 1, 1, 1, 0.4 * alpha);
    cairo_pattern_add_color_stop_rgba(fade, 1, 1, 1, 1, 0);
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
    // The spot is confined by the clip of the full shape, not by the shrunk copy, and its size
    // follows the shorter side.
    const double lr = 0.26 * std::min(w, h);
    cairo_pattern_t* spot =
        cairo_pattern_create_radial(x0 + 0.34 * w, y0 + 0.28 * h, 0, x0 + 0.34 * w, y0 + 0.28 * h, lr);
    cairo_pattern_add_color_stop_rgba(spot, 0, 1, 1, 1, 0.5 * alpha);
    cairo_pattern_add_color_stop_rgba(spot, 1, 1, 1, 1, 0);
    cairo_set_source(cr, spot);
    cairo_paint(cr);
    cairo_pattern_destroy(spot);
    cairo_restore(cr);
}

void Paint::SparkleInside(cairo_t* cr, const PathFn& path, Point from, Point to, double r, double alpha) {
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    // Tests the centre and twelve points, 30 degrees apart, on a circle of 1.3 r. cairo_in_fill
    // looks at the current path, so the outline has to stay on the context while the search runs.
    auto fits = [&](double x, double y) {
        if (!cairo_in_fill(cr, x, y)) return false;
        for (int k = 0; k < 12; ++k) {
            const double a = kPi / 6 * k, m = 1.3 * r;
            if (!cairo_in_fill(cr, x + m * std::cos(a), y + m * std::sin(a))) return false;
        }
        return true;
    };
    // Tries 21 spots, 5 % of the way apart and both ends included, so the one nearest `from` wins.
    for (int step = 0; step <= 20; ++step) {
        const double t = step / 20.0, x = from.x + (to.x - from.x) * t, y = from.y + (to.y - from.y) * t;
        if (fits(x, y)) {
            // Drawing the twinkle replaces the outline that `fits` relies on, so the loop has to
            // end here.
            cairo_new_path(cr);
            Sparkle(cr, x, y, r, alpha);
            break;
        }
    }
    // When nothing fitted, the test outline is still pending, and cairo_restore would not remove
    // it.
    cairo_new_path(cr);
    cairo_restore(cr);
}

void Paint::Glossy(cairo_t* cr, const PathFn& path, const Rgba& base, double cx, double cy, double r) {
    // The shadow goes first so the body covers its inner part, and the lights go on last. At r =
    // 100 the twinkle has radius 16 and is first tried 42 left of and 50 above the centre.
    SoftShadow(cr, path, 0, 0.07 * r, 0.08 * r, 0.35);
    Shaded(cr, path, base, cx, cy, r);
    SoftGloss(cr, path, 0.7);
    SparkleInside(cr, path, {cx - 0.42 * r, cy - 0.5 * r}, {cx, cy}, 0.16 * r, 0.95);
}

void Paint::SoftShadow(cairo_t* cr, const PathFn& path, double dx, double dy, double spread, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    // Stacked strokes of shrinking width: together a falloff across `spread` px.
    const int layers = 6;
    // A spread of 6 gives widths 12, 10 and so on down to 2, reaching 6 to 1 px outside the
    // outline. The farthest band gets one layer of alpha / 6, while next to the edge all six
    // overlap; for alpha 0.35 they blend to about 0.30. Deep inside a large shape just the final
    // fill lands, so the shadow is faint there until the shape is painted over it.
    for (int i = layers; i >= 1; --i) {
        cairo_new_path(cr);
        path(cr);
        cairo_set_line_width(cr, 2 * spread * i / layers);
        cairo_set_source_rgba(cr, 0, 0, 0, alpha / layers);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    path(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, alpha / layers);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Paint::Sparkle(cairo_t* cr, double cx, double cy, double r, double alpha) {
    cairo_save(cr);
    cairo_new_path(cr);
    // Both control points of each quarter coincide this close to the centre, which pulls the sides
    // inward and leaves four thin tips.
    const double t = 0.18 * r;
    cairo_move_to(cr, cx, cy - r);
    cairo_curve_to(cr, cx + t, cy - t, cx + t, cy - t, cx + r, cy);
    cairo_curve_to(cr, cx + t, cy + t, cx + t, cy + t, cx, cy + r);
    cairo_curve_to(cr, cx - t, cy + t, cx - t, cy + t, cx - r, cy);
    cairo_curve_to(cr, cx - t, cy - t, cx - t, cy - t, cx, cy - r);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Paint::Glow(cairo_t* cr, double cx, double cy, double r, const Rgba& inner, const Rgba& outer) {
    cairo_save(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    inner.AddStop(g, 0);
    inner.Mix(outer, 0.6).AddStop(g, 0.45);
    outer.AddStop(g, 1);
    cairo_new_path(cr);
    // Filling a circle instead of painting everything stops the outer colour at r; the gradient
    // would otherwise carry it on across the canvas.
    Circle(cr, cx, cy, r);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void Paint::Stroke(cairo_t* cr, const PathFn& path, double w, const Rgba& c) {
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    // The line is centred on the path, so half of w falls on either side of it.
    cairo_set_line_width(cr, w);
    c.Use(cr);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Paint::Fill(cairo_t* cr, const PathFn& path, const Rgba& c) {
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    c.Use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Paint::FillVertical(cairo_t* cr, const PathFn& path, double y0, double y1, const Rgba& top, const Rgba& bottom) {
    cairo_save(cr);
    // Parts of the shape above y0 or below y1 keep the plain end colours.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    top.AddStop(g, 0);
    bottom.AddStop(g, 1);
    cairo_new_path(cr);
    path(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

Point Paint::MeasureText(const Font& font, const std::string& text, double size) {
    // Cairo measures text through a context, so a throwaway 1 by 1 surface provides one; nothing
    // is drawn on it. The result is ink size, so spaces at the ends add nothing.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(s);
    font.Use(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return Point{e.width, e.height};
}

void Paint::Lettering(cairo_t* cr, const Font& font, const std::string& text, double cx, double cy, double size,
                      const Rgba& top, const Rgba& bottom, const Rgba& outlineColour, double outline) {
    cairo_save(cr);
    // The font is part of the saved state, so the helpers called below inherit it and their
    // restores leave it in place.
    font.Use(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    auto path = [&](cairo_t* c) {
        // The helpers clear the path and with it the pen position, so the pen has to be placed
        // again on each call.
        MoveToCentred(c, text, cx, cy);
        cairo_text_path(c, text.c_str());
    };
    SoftShadow(cr, path, 0, 0.06 * size, outline, 0.45);
    // Doubled because the later letter fill covers the inner half. With outline 10, 10 px show
    // outside the letters, and the light line of width 6 then covers the inner 3 of those.
    Stroke(cr, path, 2 * outline, outlineColour);
    // A thin light line inside the outline lifts the letters off it.
    Stroke(cr, path, 0.6 * outline, top.Lighter(0.6));
    // The ink is centred on cy, so these bounds are exactly its top and bottom and the whole
    // gradient is used.
    FillVertical(cr, path, cy - e.height / 2, cy + e.height / 2, top, bottom);
    cairo_new_path(cr);
    path(cr);
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - e.height / 2, 0, cy);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.7);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.05);
    // The band ends 5 % of the height above the middle, where the gloss still has an alpha of
    // about 0.115, so it stops in a faint crisp edge. Its generous width and top do no harm
    // because the clip limits it to the letters.
    cairo_rectangle(cr, cx - e.width, cy - e.height, 2 * e.width, e.height * 0.95);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

}  // namespace mz::artgen
