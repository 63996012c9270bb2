/*
 * Draws gems, boosters and power-ups as vector art and returns them as a list of named sprites.
 * Each drawing function paints its layers back to front on a cairo context, usually by handing one
 * path lambda to several Paint calls so that shadow, body, gloss and outline share an edge.
 * PieceArt::Draw pairs the functions with sprite names and box sizes, and some drawings are used
 * twice: boosters again on a HUD badge, the potion again as separate liquid and glass. Coordinates
 * belong to the box named at registration, so the two have to change together.
 */
#include "tools/artgen/PieceArt.h"

#include <cmath>
#include <functional>
#include <string>

#include "tools/artgen/Paint.h"

namespace mz::artgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kGemSize = 140;

// Red heart, orange triangle, yellow star, green diamond, blue drop, purple hexagon.
void GemPath(cairo_t* cr, int index, double cx, double cy, double r) {
    switch (index) {
        case 0:
            Paint::Heart(cr, cx, cy + 2, r * 1.02);
            break;
        case 1:
            // A triangle reaches a full radius above its centre but half of that below, so the
            // centre moves down. With r = 58 the radius is about 65 and the shift 11.6: before
            // rounding, the shape spans 53 above cy to 44 below it.
            Paint::RoundedPolygon(cr, Paint::RegularPolygon(cx, cy + 0.2 * r, r * 1.12, 3, -90), r * 0.22);
            break;
        case 2:
            Paint::RoundedPolygon(cr, Paint::StarPoints(cx, cy + 0.06 * r, r * 1.06, r * 0.52, 5, -90), r * 0.12);
            break;
        case 3:
            Paint::RoundedPolygon(cr, {{cx, cy - r}, {cx + 0.86 * r, cy}, {cx, cy + r}, {cx - 0.86 * r, cy}}, r * 0.16);
            break;
        case 4:
            Paint::Drop(cr, cx, cy, r * 1.04);
            break;
        default:
            Paint::RoundedPolygon(cr, Paint::RegularPolygon(cx, cy, r * 0.98, 6, -90), r * 0.18);
            break;
    }
}

}  // namespace

ArtSprite PieceArt::Gem(int index, bool withGloss) {
    return ArtSprite::Drawn("square" + std::to_string(index + 1), kGemSize, kGemSize, [index, withGloss](cairo_t* cr) {
        // For the 140 box this gives a centre of (70, 68). The gem sits 2 above the middle, while
        // its shadow is offset about 4 downward (0.07 * 58).
        const double cx = kGemSize / 2.0, cy = kGemSize / 2.0 - 2, r = 58;
        auto path = [&](cairo_t* c) { GemPath(c, index, cx, cy, r); };
        const Rgba base = PieceArt::GemColour(index);
        // The glossy look, layer by layer, so the gloss can be left out.
        Paint::SoftShadow(cr, path, 0, 0.07 * r, 0.08 * r, 0.35);
        Paint::Shaded(cr, path, base, cx, cy, r);
        if (withGloss) Paint::SoftGloss(cr, path, 0.7);
        Paint::SparkleInside(cr, path, {cx - 0.42 * r, cy - 0.5 * r}, {cx, cy}, 0.16 * r, 0.95);
        // Facet lines on the diamond and hexagon: a cut-stone look that keeps them
        // apart from the smooth shapes.
        if (index == 3 || index == 5) {
            cairo_save(cr);
            cairo_new_path(cr);
            // The path is rebuilt as a clip because the spokes below aim at sharp corners, while
            // the gem's own corners are rounded. Without the clip their ends would stick out. A
            // clip can only shrink, so the save and restore pair is what removes it again.
            path(cr);
            cairo_clip(cr);
            const int n = index == 3 ? 4 : 6;
            const auto inner = index == 3 ? std::vector<Point>{{cx, cy - 0.45 * r},
                                                               {cx + 0.4 * r, cy},
                                                               {cx, cy + 0.45 * r},
                                                               {cx - 0.4 * r, cy}}
                                          : Paint::RegularPolygon(cx, cy, r * 0.5, 6, -90);
            // Corner i here must lie in the same direction as inner[i], since the loop joins them
            // by index; both lists start at the top. The diamond's numbers repeat those in
            // GemPath, so a change of shape there belongs here too.
            const auto outer =
                index == 3 ? std::vector<Point>{{cx, cy - r}, {cx + 0.86 * r, cy}, {cx, cy + r}, {cx - 0.86 * r, cy}}
                           : Paint::RegularPolygon(cx, cy, r, 6, -90);
            cairo_set_line_width(cr, 2.5);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
            Paint::Polygon(cr, inner);
            for (int i = 0; i < n; ++i) {
                cairo_move_to(cr, inner[i].x, inner[i].y);
                cairo_line_to(cr, outer[i].x, outer[i].y);
            }
            // Inner polygon and spokes go out in one stroke, so the 0.3 alpha is applied once and
            // the places where lines meet don't turn brighter.
            cairo_stroke(cr);
            cairo_restore(cr);
        }
    });
}

namespace {

// --- boosters, drawn in a 140 x 140 design box

void Bomb(cairo_t* cr) {
    const double cx = 64, cy = 80, r = 44;
    auto body = [&](cairo_t* c) { Paint::Circle(c, cx, cy, r); };
    // The cap's centre lies 31 right of and 31 above the body's, a distance of about 43.8 against
    // a radius of 44, so it straddles the rim. The turn by 45 degrees points it outward. Restoring
    // the matrix before the path is painted is fine, because cairo transforms points as they are
    // added.
    auto cap = [](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, 95, 49);
        cairo_rotate(c, kPi / 4);
        Paint::RoundedRect(c, -13, -11, 26, 22, 5);
        cairo_restore(c);
    };
    auto fuse = [](cairo_t* c) {
        cairo_move_to(c, 100, 42);
        cairo_curve_to(c, 106, 30, 114, 34, 115, 22);
    };
    // A light outline round body and cap: a dark sphere alone vanishes on the dark cells.
    Paint::SoftShadow(cr, body, 0, 4, 5, 0.45);
    // All three pale strokes come before any coloured layer. The fills then hide the inner half of
    // each and the parts crossing a neighbour, which leaves one outline round the joined
    // silhouette. Stroking each part just before filling it would draw pale seams between them.
    Paint::Stroke(cr, fuse, 10, Rgba::Hex(0xeef6ff));
    Paint::Stroke(cr, cap, 10, Rgba::Hex(0xeef6ff));
    Paint::Stroke(cr, body, 10, Rgba::Hex(0xeef6ff));
    Paint::Stroke(cr, fuse, 5, Rgba::Hex(0x8a5a2e));
    Paint::Stroke(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, 103, 36);
            cairo_line_to(c, 105, 33);
            cairo_move_to(c, 109, 31);
            cairo_line_to(c, 112, 29);
        },
        1.5, Rgba::Hex(0xd9a66a));
    // Cap before body, so the sphere covers the cap's lower end.
    Paint::Shaded(cr, cap, Rgba::Hex(0x9aa6b8), 95, 49, 16);
    Paint::Shaded(cr, body, Rgba::Hex(0x384468), cx, cy, r);
    // A cool rim light round the lower right, where the sphere turns away.
    cairo_save(cr);
    cairo_new_path(cr);
    body(cr);
    cairo_clip(cr);
    // The two circles are off centre, which makes the light one-sided. Toward the lower right the
    // clear inner circle ends about 18 from the body's centre and the outer one about 45, so the
    // tint is near full strength at the rim (44). Toward the upper left the inner circle reaches
    // about 61, beyond the rim, so nothing is tinted there.
    cairo_pattern_t* rim = cairo_pattern_create_radial(cx - 14, cy - 16, r * 0.9, cx - 6, cy - 8, r * 1.25);
    cairo_pattern_add_color_stop_rgba(rim, 0, 0.55, 0.8, 1, 0);
    cairo_pattern_add_color_stop_rgba(rim, 1, 0.55, 0.8, 1, 0.6);
    cairo_set_source(cr, rim);
    cairo_paint(cr);
    // The context holds its own reference to the pattern while it is the source; this releases the
    // one from creation, which would otherwise leak.
    cairo_pattern_destroy(rim);
    cairo_restore(cr);
    Paint::SoftGloss(cr, body, 0.55);
    Paint::SparkleInside(cr, body, {cx - 20, cy - 22}, {cx, cy}, 8, 0.95);
    // The lit fuse.
    Paint::Glow(cr, 115, 22, 19, Rgba::Hex(0xfff3a0), Rgba::Hex(0xff7a00, 0));
    Paint::Fill(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, 115, 9);
            cairo_curve_to(c, 121, 16, 121, 24, 115, 26);
            cairo_curve_to(c, 109, 24, 109, 16, 115, 9);
            cairo_close_path(c);
        },
        Rgba::Hex(0xff9a1a));
    Paint::Sparkle(cr, 115, 21, 11, 1);
}

// A rocket of length `len` centred on (cx, cy), nose pointing along `angleDeg`
// (-90 = up).
void Rocket(cairo_t* cr, double cx, double cy, double len, double angleDeg) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The rocket is modelled nose up, hence the 90 added: -90 gives no rotation and -45 turns it
    // 45 degrees clockwise, to the upper right. From here on y runs from nose to tail. The body
    // spans -0.5 h to 0.36 h and the flame's tip is at 0.7 h, so the drawing reaches further
    // behind (cx, cy) than ahead.
    cairo_rotate(cr, (angleDeg + 90) * kPi / 180);
    const double w = len * 0.34, h = len;
    // Flame below the tail.
    Paint::Glow(cr, 0, h * 0.52, w * 0.62, Rgba::Hex(0xfff4b0), Rgba::Hex(0xff6a00, 0));
    Paint::Fill(
        cr,
        [&](cairo_t* c) {
            cairo_move_to(c, -w * 0.3, h * 0.36);
            cairo_curve_to(c, -w * 0.25, h * 0.55, 0, h * 0.62, 0, h * 0.7);
            cairo_curve_to(c, 0, h * 0.62, w * 0.25, h * 0.55, w * 0.3, h * 0.36);
            cairo_close_path(c);
        },
        Rgba::Hex(0xffb020));
    // Fins.
    auto fins = [&](cairo_t* c) {
        cairo_move_to(c, -w * 0.45, h * 0.05);
        cairo_line_to(c, -w * 0.85, h * 0.38);
        cairo_line_to(c, -w * 0.4, h * 0.34);
        cairo_close_path(c);
        cairo_move_to(c, w * 0.45, h * 0.05);
        cairo_line_to(c, w * 0.85, h * 0.38);
        cairo_line_to(c, w * 0.4, h * 0.34);
        cairo_close_path(c);
    };
    Paint::Shaded(cr, fins, Rgba::Hex(0x2f7fe0), 0, h * 0.25, w * 0.6);
    auto body = [&](cairo_t* c) {
        cairo_move_to(c, 0, -h * 0.5);
        cairo_curve_to(c, w * 0.45, -h * 0.34, w * 0.5, -h * 0.05, w * 0.42, h * 0.36);
        cairo_line_to(c, -w * 0.42, h * 0.36);
        cairo_curve_to(c, -w * 0.5, -h * 0.05, -w * 0.45, -h * 0.34, 0, -h * 0.5);
        cairo_close_path(c);
    };
    Paint::SoftShadow(cr, body, 0, 2, 3, 0.3);
    Paint::Shaded(cr, body, Rgba::Hex(0xf2f4f8), 0, 0, w * 0.7);
    // Red nose cone, clipped to the body.
    cairo_save(cr);
    cairo_new_path(cr);
    body(cr);
    cairo_clip(cr);
    // The rectangle is wider than the body and starts above its tip, so the clip supplies the
    // curved sides. What remains is the stretch from -0.5 h to -0.28 h, with a straight lower
    // edge.
    Paint::Shaded(
        cr, [&](cairo_t* c) { cairo_rectangle(c, -w, -h * 0.6, 2 * w, h * 0.32); }, Rgba::Hex(0xe8323c), 0, -h * 0.42,
        w * 0.5);
    cairo_restore(cr);
    Paint::Shaded(
        cr, [&](cairo_t* c) { Paint::Circle(c, 0, -h * 0.06, w * 0.2); }, Rgba::Hex(0x5fd4ff), 0, -h * 0.06, w * 0.2);
    Paint::Stroke(
        cr, [&](cairo_t* c) { Paint::Circle(c, 0, -h * 0.06, w * 0.2); }, 2.5, Rgba::Hex(0x8a96a8));
    Paint::Gloss(cr, body, -w * 0.12, -h * 0.2, w * 0.22, h * 0.26, 0.6);
    cairo_restore(cr);
}

void SingleRocket(cairo_t* cr) {
    Rocket(cr, 70, 72, 108, -45);
}

// The middle rocket goes last, since its fins overlap those beside it. Sizes and centres are
// matched so that the flames end level: 76 + 0.7 * 76 and 66 + 0.7 * 90 both give about 129, while
// the middle nose stands higher, at 21 against 38.
void TripleRocket(cairo_t* cr) {
    Rocket(cr, 34, 76, 76, -90);
    Rocket(cr, 106, 76, 76, -90);
    Rocket(cr, 70, 66, 90, -90);
}

// The round badge behind the HUD's booster icons.
void Badge(cairo_t* cr) {
    auto disc = [](cairo_t* c) { Paint::Circle(c, 70, 70, 60); };
    Paint::SoftShadow(cr, disc, 0, 3, 4, 0.3);
    Paint::FillVertical(cr, disc, 10, 130, Rgba::Hex(0x4fc3f0), Rgba::Hex(0x1a6fb5));
    // A ring of radius 57 and width 6 covers 54 to 60, so its outer edge is flush with the disc.
    Paint::Stroke(
        cr, [](cairo_t* c) { Paint::Circle(c, 70, 70, 57); }, 6, Rgba::Hex(0xe8f8ff));
}

// --- power-ups, drawn in a 112 x 112 design box

void Mine(cairo_t* cr) {
    const double cx = 56, cy = 58, r = 33;
    for (int i = 0; i < 8; ++i) {
        // The extra eighth of pi turns the ring of spikes by 22.5 degrees, so none points straight
        // up or sideways.
        const double a = kPi / 4 * i + kPi / 8;
        const double x = cx + std::cos(a) * (r + 9), y = cy + std::sin(a) * (r + 9);
        Paint::Stroke(
            cr,
            [&](cairo_t* c) {
                // Each spike starts inside the body, at 0.8 r, and the body is painted after the
                // loop, so the joint is covered.
                cairo_move_to(c, cx + std::cos(a) * r * 0.8, cy + std::sin(a) * r * 0.8);
                cairo_line_to(c, x, y);
            },
            9, Rgba::Hex(0x4a5568));
        Paint::Shaded(
            cr, [&](cairo_t* c) { Paint::Circle(c, x, y, 7); }, Rgba::Hex(0xe84a3c), x, y, 7);
    }
    Paint::Glossy(
        cr, [&](cairo_t* c) { Paint::Circle(c, cx, cy, r); }, Rgba::Hex(0x5b6b82), cx, cy, r);
    Paint::Glow(cr, cx + 8, cy + 10, 10, Rgba::Hex(0xffe0d0), Rgba::Hex(0xff2010, 0));
}

void Hourglass(cairo_t* cr) {
    auto glass = [](cairo_t* c) {
        cairo_move_to(c, 30, 22);
        cairo_line_to(c, 82, 22);
        cairo_curve_to(c, 82, 46, 62, 50, 60, 56);
        cairo_curve_to(c, 62, 62, 82, 66, 82, 90);
        cairo_line_to(c, 30, 90);
        cairo_curve_to(c, 30, 66, 50, 62, 52, 56);
        cairo_curve_to(c, 50, 50, 30, 46, 30, 22);
        cairo_close_path(c);
    };
    Paint::SoftShadow(cr, glass, 0, 3, 4, 0.3);
    Paint::Fill(cr, glass, Rgba{0.82, 0.95, 1, 0.55});
    // The sand shapes are drawn larger than the glass and cut to it by this clip; the top layer,
    // for one, is a plain rectangle from x = 20 to 92.
    cairo_save(cr);
    cairo_new_path(cr);
    glass(cr);
    cairo_clip(cr);
    // Sand: a little left on top, a heap below, a thin stream between.
    Paint::FillVertical(
        cr, [](cairo_t* c) { cairo_rectangle(c, 20, 38, 72, 14); }, 38, 52, Rgba::Hex(0xffd35a), Rgba::Hex(0xe09a20));
    Paint::FillVertical(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, 24, 92);
            cairo_curve_to(c, 36, 70, 76, 70, 88, 92);
            cairo_close_path(c);
        },
        70, 92, Rgba::Hex(0xffd35a), Rgba::Hex(0xe09a20));
    // Drawn after the heap and ending at y = 80, below the heap's crest at 75.5, so the stream
    // runs into the sand without a gap.
    Paint::Stroke(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, 56, 52);
            cairo_line_to(c, 56, 80);
        },
        3, Rgba::Hex(0xf0b030));
    cairo_restore(cr);
    Paint::Gloss(cr, glass, 44, 32, 10, 12, 0.7);
    Paint::Stroke(cr, glass, 3, Rgba{1, 1, 1, 0.8});
    // The wooden ends come last, covering y = 14 to 25 and 88 to 99, and so hide the glass's flat
    // edges at 22 and 90 along with their outline.
    for (double y : {14.0, 88.0}) {
        Paint::Shaded(
            cr, [y](cairo_t* c) { Paint::RoundedRect(c, 22, y, 68, 11, 5); }, Rgba::Hex(0xa0612b), 56, y + 5, 20);
    }
}

// The potion's flask, split in layers so the board can tint the liquid alone: the
// liquid at the back, the glass, its gloss, outline and cork in front.
void PotionFlaskPath(cairo_t* c) {
    cairo_move_to(c, 47, 16);
    cairo_line_to(c, 65, 16);
    cairo_line_to(c, 65, 40);
    cairo_curve_to(c, 84, 46, 92, 58, 92, 70);
    cairo_curve_to(c, 92, 88, 76, 98, 56, 98);
    cairo_curve_to(c, 36, 98, 20, 88, 20, 70);
    cairo_curve_to(c, 20, 58, 28, 46, 47, 40);
    cairo_close_path(c);
}

// The region below the wavy liquid surface. Its sides and bottom deliberately pass the flask's (20
// to 92 across, 98 down), so the flask's outline decides where the liquid ends. PotionLiquid fills
// this region and PotionGlass cuts it out, which keeps the two layers meeting along the same line.
void PotionSurfacePath(cairo_t* c) {
    cairo_move_to(c, 10, 60);
    cairo_curve_to(c, 36, 52, 74, 68, 100, 58);
    cairo_line_to(c, 100, 104);
    cairo_line_to(c, 10, 104);
    cairo_close_path(c);
}

void PotionLiquid(cairo_t* cr, const Rgba& colour) {
    cairo_save(cr);
    cairo_new_path(cr);
    PotionFlaskPath(cr);
    cairo_clip(cr);
    Paint::Shaded(cr, PotionSurfacePath, colour, 56, 78, 36);
    for (const Point& b : {Point{44, 80}, Point{62, 72}, Point{54, 88}}) {
        Paint::Stroke(
            cr, [b](cairo_t* c) { Paint::Circle(c, b.x, b.y, 4); }, 2, Rgba{1, 1, 1, 0.7});
    }
    cairo_restore(cr);
}

// The glass in front of the liquid: with `emptyAbove`, the empty glass is filled only
// above the liquid's surface, so a tinted liquid behind keeps its colour.
void PotionGlass(cairo_t* cr, bool emptyAbove) {
    if (emptyAbove) {
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, 0, 112, 112);
        PotionSurfacePath(cr);
        // Under the even-odd rule the area inside both the rectangle and the surface region counts
        // twice and drops out, leaving the part above the liquid. That needs the surface region to
        // stay within the 112 x 112 rectangle. The restore below brings back the former fill rule
        // as well as the clip.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
        Paint::Fill(cr, PotionFlaskPath, Rgba{0.85, 0.95, 1, 0.5});
        cairo_restore(cr);
    }
    Paint::Gloss(cr, PotionFlaskPath, 40, 60, 11, 16, 0.75);
    Paint::Stroke(cr, PotionFlaskPath, 3, Rgba{1, 1, 1, 0.85});
    Paint::Shaded(
        cr, [](cairo_t* c) { Paint::RoundedRect(c, 44, 8, 24, 14, 4); }, Rgba::Hex(0xb07a46), 56, 14, 10);
}

// The whole flask is tinted behind the liquid here, so PotionGlass is called with false; true
// would lay a second half-transparent layer over the empty part.
void Potion(cairo_t* cr) {
    Paint::SoftShadow(cr, PotionFlaskPath, 0, 3, 4, 0.3);
    Paint::Fill(cr, PotionFlaskPath, Rgba{0.85, 0.95, 1, 0.5});
    PotionLiquid(cr, Rgba::Hex(0xe23fa8));
    PotionGlass(cr, false);
}

// The board's power-up icons sit on this badge over a piece of any colour.
void PowerupBadge(cairo_t* cr) {
    const double c = 50, r = 38;
    auto disc = [&](cairo_t* cc) { Paint::Circle(cc, c, c, r); };
    // A dark halo fading to nothing at radius 49, just inside the 100 x 100 box, separates the
    // badge from the piece beneath.
    Paint::Glow(cr, c, c, 49, Rgba::Hex(0x06213f, 0.55), Rgba::Hex(0x06213f, 0));
    Paint::FillVertical(cr, disc, c - r, c + r, Rgba::Hex(0x2a6cb0), Rgba::Hex(0x0c2f5c));
    Paint::Stroke(cr, disc, 4.5, Rgba::Hex(0xf4fbff));
    Paint::Gloss(cr, disc, c, c - 0.5 * r, 0.72 * r, 0.4 * r, 0.35);
}

void LightningBoltIcon(cairo_t* cr) {
    const std::vector<Point> bolt{{64, 8}, {28, 62}, {52, 62}, {42, 104}, {86, 44}, {60, 44}, {72, 8}};
    auto path = [&](cairo_t* c) { Paint::RoundedPolygon(c, bolt, 3); };
    Paint::Glow(cr, 56, 56, 54, Rgba::Hex(0xfff6b0, 0.55), Rgba::Hex(0xffd000, 0));
    Paint::Glossy(cr, path, Rgba::Hex(0xffcf1f), 58, 56, 40);
}

void PuzzlePiece(cairo_t* cr) {
    // A square with knobs on top and right and matching sockets on the bottom and left.
    const double x0 = 26, y0 = 30, x1 = 84, y1 = 88, cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    // A knob is a circle of radius kr whose centre lies ko beyond the edge, so it cuts the edge kh
    // either side of the middle: sqrt(121 - 49), about 8.5. That makes the neck, about 17 wide,
    // narrower than the knob's 22.
    const double kr = 11, ko = 7, kh = std::sqrt(kr * kr - ko * ko);
    // Half-openings of the knob arcs seen from their centres: for knobs on a
    // horizontal side (aOut) and on a vertical side (bOut).
    const double aOut = std::atan2(ko, kh), bOut = std::atan2(kh, ko);
    auto piece = [&](cairo_t* c) {
        cairo_move_to(c, x0, y0);
        cairo_line_to(c, cx - kh, y0);
        // Centre (55, 23), starting at 140.5 degrees: that point is (46.5, 30), exactly where the
        // line along the top edge stopped.
        cairo_arc(c, cx, y0 - ko, kr, kPi - aOut, 2 * kPi + aOut);
        cairo_line_to(c, x1, y0);
        cairo_line_to(c, x1, cy - kh);
        cairo_arc(c, x1 + ko, cy, kr, -kPi + bOut, kPi - bOut);
        cairo_line_to(c, x1, y1);
        cairo_line_to(c, cx + kh, y1);
        // Sockets run the other way round, so the arc bulges into the piece. Centre y1 - ko is the
        // top knob's y0 - ko moved down by the piece's height, so a copy placed below would fit
        // its knob into this socket; the left socket mirrors the right knob likewise.
        cairo_arc_negative(c, cx, y1 - ko, kr, aOut, -kPi - aOut);
        cairo_line_to(c, x0, y1);
        cairo_line_to(c, x0, cy + kh);
        cairo_arc_negative(c, x0 + ko, cy, kr, kPi - bOut, -kPi + bOut);
        cairo_close_path(c);
    };
    Paint::Glossy(cr, piece, Rgba::Hex(0x37c46a), cx + 4, cy - 2, 38);
}

}  // namespace

// The index must be 0 to 5, as it goes straight into the table. The order has to follow the shapes
// in GemPath, since Gem uses one index for both.
Rgba PieceArt::GemColour(int index) {
    static const Rgba colours[kGemCount] = {Rgba::Hex(0xea2d3a), Rgba::Hex(0xff8419), Rgba::Hex(0xffd21c),
                                            Rgba::Hex(0x33c23b), Rgba::Hex(0x268af0), Rgba::Hex(0xa24fe3)};
    return colours[index];
}

std::vector<ArtSprite> PieceArt::Draw() {
    std::vector<ArtSprite> out;
    for (int i = 0; i < kGemCount; ++i) out.push_back(Gem(i, true));
    out.push_back(ArtSprite::Drawn("booster_bomb", 140, 140, Bomb));
    out.push_back(ArtSprite::Drawn("booster_rocket", 140, 140, SingleRocket));
    out.push_back(ArtSprite::Drawn("booster_vrocket", 140, 140, TripleRocket));
    // The HUD icons: the same drawings on a badge, smaller.
    auto hud = [](void (*art)(cairo_t*)) {
        // The function pointer is captured by value because the callback outlives this call's
        // parameter. The transform shrinks the art about (70, 70) and sets it down at (70, 72), so
        // the 140 box lands on 15.4 to 124.6 across and 17.4 to 126.6 down. The badge is drawn
        // before it and keeps its full size.
        return [art](cairo_t* cr) {
            Badge(cr);
            cairo_save(cr);
            cairo_translate(cr, 70, 72);
            cairo_scale(cr, 0.78, 0.78);
            cairo_translate(cr, -70, -70);
            art(cr);
            cairo_restore(cr);
        };
    };
    out.push_back(ArtSprite::Scaled("game_top_booster_bomb", 100, 100, 140, 140, hud(Bomb)));
    out.push_back(ArtSprite::Scaled("game_top_booster_rocket", 100, 100, 140, 140, hud(SingleRocket)));
    out.push_back(ArtSprite::Scaled("game_top_booster_vrocket", 100, 100, 140, 140, hud(TripleRocket)));
    // Power-up ids 1 ... 5: mine, hourglass, potion, lightning, puzzle.
    out.push_back(ArtSprite::Drawn("powerup1", 112, 112, Mine));
    out.push_back(ArtSprite::Drawn("powerup2", 112, 112, Hourglass));
    out.push_back(ArtSprite::Drawn("powerup3", 112, 112, Potion));
    // Light grey, so that a sprite colour gives it any hue.
    out.push_back(ArtSprite::Drawn("powerup3_liquid", 112, 112, [](cairo_t* cr) {
        Paint::SoftShadow(cr, PotionFlaskPath, 0, 3, 4, 0.3);
        PotionLiquid(cr, Rgba{0.93, 0.93, 0.93, 1});
    }));
    out.push_back(ArtSprite::Drawn("powerup3_flask", 112, 112, [](cairo_t* cr) { PotionGlass(cr, true); }));
    out.push_back(ArtSprite::Drawn("powerup4", 112, 112, LightningBoltIcon));
    out.push_back(ArtSprite::Drawn("powerup5", 112, 112, PuzzlePiece));
    out.push_back(ArtSprite::Drawn("powerup_badge", 100, 100, PowerupBadge));
    return out;
}

}  // namespace mz::artgen
