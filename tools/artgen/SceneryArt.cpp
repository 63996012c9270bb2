/*
 * Paints the sea background's sprites with cairo and gathers them into one collection. Draw picks
 * the looks, a helper works out the canvas, and the callback it hands to ArtSprite::Drawn paints
 * in layers from back to front. A fish's body and tail take the same look record, which keeps them
 * matched. Cairo's y grows downward while pivots count from the bottom, so a pivot height of 1 is
 * the top edge. The tiles that repeat sideways rely on waves with whole cycles across their width.
 */
#include "tools/artgen/SceneryArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/artgen/Paint.h"

namespace mz::artgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
const Rgba kWhite{1, 1, 1, 1};
const Rgba kInk = Rgba::Hex(0x1b2a44);

// The tail is sized from the body's height and painted in the fin colour, so one record describes
// both sprites.
struct FishLook {
    Rgba body, fin, stripe;
    double length, height;  // of the body, px
    int stripes;
};

// Three discs, back to front: white, pupil, glint. The pupil sits a quarter radius towards the
// facing side and reaches 0.25 + 0.55 = 0.8 of the radius, so white remains all round it; the
// glint lies fully inside the pupil.
void FishEye(cairo_t* cr, double x, double y, double r) {
    Paint::Fill(
        cr, [&](cairo_t* c) { Paint::Circle(c, x, y, r); }, kWhite);
    Paint::Fill(
        cr, [&](cairo_t* c) { Paint::Circle(c, x + r * 0.25, y, r * 0.55); }, kInk);
    Paint::Fill(
        cr, [&](cairo_t* c) { Paint::Circle(c, x + r * 0.4, y - r * 0.25, r * 0.18); }, kWhite);
}

// A body facing right, its tail joint at the left end of the canvas's middle.
ArtSprite FishBody(const std::string& name, const FishLook& f) {
    // The extra half height makes room for the fins: a 120 x 70 body gives a 132 x 117 canvas,
    // whose middle is 58.5 px down, and the upper fin rises 1.4 * 35 = 49 px from there.
    const int w = static_cast<int>(f.length) + 12, h = static_cast<int>(f.height * 1.5) + 12;
    return ArtSprite::Drawn(name, w, h, [f, w, h](cairo_t* cr) {
        const double cx = w / 2.0 + 2, cy = h / 2.0, rx = f.length / 2, ry = f.height / 2;
        auto dorsal = [&](cairo_t* c) {
            // Swept back on top, a small one below.
            Paint::RoundedPolygon(
                c, {{cx - rx * 0.5, cy - ry * 0.7}, {cx - rx * 0.42, cy - ry * 1.4}, {cx + rx * 0.3, cy - ry * 0.85}},
                5);
            Paint::RoundedPolygon(
                c, {{cx - rx * 0.25, cy + ry * 0.75}, {cx - rx * 0.2, cy + ry * 1.2}, {cx + rx * 0.12, cy + ry * 0.8}},
                4);
        };
        Paint::Shaded(cr, dorsal, f.fin, cx, cy, rx);
        // Two cubic curves from the nose to the tail joint and back. Control points straight above
        // and below the nose make it blunt; those at -0.6 rx draw the other end to a point. Such a
        // curve reaches three quarters of its control height, so the top lies 0.825 ry above the
        // middle.
        auto body = [&](cairo_t* c) {
            cairo_move_to(c, cx + rx, cy);
            cairo_curve_to(c, cx + rx, cy - ry * 1.1, cx - rx * 0.6, cy - ry * 1.1, cx - rx, cy);
            cairo_curve_to(c, cx - rx * 0.6, cy + ry * 1.1, cx + rx, cy + ry * 1.1, cx + rx, cy);
            cairo_close_path(c);
        };
        Paint::Shaded(cr, body, f.body, cx, cy, std::max(rx, ry));
        // The stripes are drawn taller than the body and cut by this clip. A clip can only shrink,
        // so the restore is what frees the gloss and the eye from it.
        cairo_save(cr);
        cairo_new_path(cr);
        body(cr);
        cairo_clip(cr);
        for (int i = 0; i < f.stripes; ++i) {
            // The first stripe stands 0.35 rx ahead of the middle and each further one 0.55 rx
            // behind the last: with rx = 60, at +21 and -12 px.
            const double x = cx + rx * (0.35 - 0.55 * i);
            Paint::Stroke(
                cr,
                [&](cairo_t* c) {
                    cairo_move_to(c, x, cy - ry * 1.2);
                    cairo_curve_to(c, x - 6, cy, x - 6, cy, x, cy + ry * 1.2);
                },
                ry * 0.28, f.stripe);
        }
        cairo_restore(cr);
        Paint::Gloss(cr, body, cx + rx * 0.1, cy - ry * 0.45, rx * 0.6, ry * 0.35, 0.5);
        // Last, so no stripe or shine covers it. The 4 px minimum takes effect for bodies under
        // about 36 px high.
        FishEye(cr, cx + rx * 0.62, cy - ry * 0.15, std::max(4.0, ry * 0.22));
    });
}

// The tail; its pivot is its right edge's middle, the joint with the body.
ArtSprite FishTail(const std::string& name, const FishLook& f) {
    const int w = static_cast<int>(f.height * 0.8) + 8, h = static_cast<int>(f.height * 1.3) + 8;
    return ArtSprite::Drawn(
               name, w, h,
               [f, w, h](cairo_t* cr) {
                   auto tail = [&](cairo_t* c) {
                       Paint::RoundedPolygon(c, {{w - 4.0, h / 2.0}, {4, 4}, {w * 0.35, h / 2.0}, {4, h - 4.0}}, 6);
                   };
                   Paint::Shaded(cr, tail, f.fin, w * 0.4, h / 2.0, h / 2.0);
               })
        .Pivot(1, 0.5);
}

ArtSprite Bubble(const std::string& name, int size) {
    return ArtSprite::Drawn(name, size, size, [size](cairo_t* cr) {
        const double c = size / 2.0, r = size / 2.0 - 2;
        // Nearly clear up to half the radius, then denser towards the rim: for size 64 the alpha
        // is 0.08 out to 15 px, 0.3 at 27 px and 0.85 at 30 px.
        cairo_pattern_t* g = cairo_pattern_create_radial(c, c, r * 0.5, c, c, r);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.08);
        cairo_pattern_add_color_stop_rgba(g, 0.8, 0.85, 0.97, 1, 0.3);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.85);
        cairo_new_path(cr);
        Paint::Circle(cr, c, c, r);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        // The context holds its own reference to the source, so this gives back the creator's one;
        // without it the pattern would leak.
        cairo_pattern_destroy(g);
        Paint::Fill(
            cr, [&](cairo_t* cc) { Paint::Ellipse(cc, c - r * 0.35, c - r * 0.4, r * 0.28, r * 0.18); },
            Rgba{1, 1, 1, 0.9});
    });
}

// A soft ray of light falling from the surface, widening and fading downward; its
// pivot is the top middle.
ArtSprite LightRay() {
    constexpr int w = 192, h = 640;
    return ArtSprite::Drawn("light_ray", w, h,
                            [](cairo_t* cr) {
                                cairo_pattern_t* down = cairo_pattern_create_linear(0, 0, 0, h);
                                cairo_pattern_add_color_stop_rgba(down, 0, 1, 1, 0.92, 0.75);
                                cairo_pattern_add_color_stop_rgba(down, 1, 1, 1, 0.92, 0);
                                cairo_pattern_t* across = cairo_pattern_create_linear(0, 0, w, 0);
                                cairo_pattern_add_color_stop_rgba(across, 0, 0, 0, 0, 0);
                                cairo_pattern_add_color_stop_rgba(across, 0.5, 0, 0, 0, 1);
                                cairo_pattern_add_color_stop_rgba(across, 1, 0, 0, 0, 0);
                                cairo_new_path(cr);
                                // Narrow at the top, 0.24 * 192 = 46 px, and the full 192 px at
                                // the bottom. The clip gives the ray its slanted sides.
                                Paint::Polygon(cr, {{w * 0.38, 0}, {w * 0.62, 0}, {w * 1.0, h}, {0, h}});
                                cairo_clip(cr);
                                // The vertical gradient is painted into a group, and the result is
                                // then laid through the horizontal one as a mask. The alphas
                                // multiply: halfway down and a quarter across, 0.375 * 0.5 = 0.19.
                                cairo_push_group(cr);
                                cairo_set_source(cr, down);
                                cairo_paint(cr);
                                cairo_pop_group_to_source(cr);
                                cairo_mask(cr, across);
                                cairo_pattern_destroy(down);
                                cairo_pattern_destroy(across);
                            })
        .Pivot(0.5, 1)
        .EdgeToEdge();
}

// The underside of the water surface: a wavy bright band that repeats sideways.
ArtSprite WaterSurface() {
    constexpr int w = 512, h = 96;
    return ArtSprite::Drawn("water_surface", w, h,
                            [](cairo_t* cr) {
                                // Four and seven whole cycles fit the width, so the height at x =
                                // 512 equals that at x = 0 for whatever phase. A fractional count
                                // would leave a step where two tiles meet. Together the two sines
                                // stay within 1.4 * amp.
                                auto wave = [](double x, double amp, double phase) {
                                    return amp * std::sin(2 * kPi * (x / w * 4 + phase)) +
                                           amp * 0.4 * std::sin(2 * kPi * (x / w * 7 + phase));
                                };
                                auto band = [&](cairo_t* c, double base, double amp, double phase) {
                                    cairo_move_to(c, 0, 0);
                                    for (int x = 0; x <= w; x += 4) cairo_line_to(c, x, base + wave(x, amp, phase));
                                    cairo_line_to(c, w, 0);
                                    cairo_close_path(c);
                                };
                                Paint::FillVertical(
                                    cr, [&](cairo_t* c) { band(c, 70, 8, 0); }, 0, 80, Rgba{0.8, 0.96, 1, 0.9},
                                    Rgba{0.6, 0.9, 1, 0.25});
                                Paint::FillVertical(
                                    cr, [&](cairo_t* c) { band(c, 40, 6, 0.3); }, 0, 48, Rgba{1, 1, 1, 0.8},
                                    Rgba{1, 1, 1, 0.2});
                                // Traces the upper band's wave again as an open line with the same
                                // 40, 6 and 0.3, so the sides and the top get no stroke.
                                Paint::Stroke(
                                    cr,
                                    [&](cairo_t* c) {
                                        cairo_move_to(c, 0, 40 + wave(0, 6, 0.3));
                                        for (int x = 4; x <= w; x += 4) cairo_line_to(c, x, 40 + wave(x, 6, 0.3));
                                    },
                                    2, Rgba{1, 1, 1, 0.9});
                            })
        .Pivot(0.5, 1)
        .EdgeToEdge();
}

// A frond of seaweed swaying up from its foot (the pivot, bottom middle).
ArtSprite Seaweed(const std::string& name, const Rgba& colour, int fronds, double height) {
    const int w = 150, h = static_cast<int>(height) + 16;
    return ArtSprite::Drawn(name, w, h,
                            [=](cairo_t* cr) {
                                for (int i = 0; i < fronds; ++i) {
                                    // Spaces the fronds 22 px apart, centred as a group: three
                                    // stand at 53, 75 and 97, two at 64 and 86.
                                    const double x0 = w / 2.0 + (i - (fronds - 1) / 2.0) * 22;
                                    const double top = 10 + i % 2 * height * 0.18;
                                    // Sways sideways, narrows from the foot to the tip.
                                    // Sways sideways, narrows from the foot to the tip; the foot stays 4 px
                                    // above the canvas edge.
                                    const double foot = h - 4;
                                    // The second sine cancels the first at the canvas bottom,
                                    // which holds the foot within about 1.5 px of x0 whatever the
                                    // phase; adding i to the angle bends neighbouring fronds
                                    // differently.
                                    auto sway = [&](double y) {
                                        return x0 + 14 * std::sin((h - y) / 38 + i) - 14 * std::sin(i);
                                    };
                                    // Half the width: 3 px at the top, 14 px at the foot. It needs
                                    // foot > top, which a positive height ensures.
                                    auto half = [&](double y) { return 3 + 11 * (y - top) / (foot - top); };
                                    // Up the left edge, over a tip 3 px above the top, and down
                                    // the right edge. The 4 px steps may stop short of an end, so
                                    // tip and foot are added explicitly.
                                    auto frond = [&](cairo_t* c) {
                                        cairo_move_to(c, sway(foot) - half(foot), foot);
                                        for (double y = foot; y > top; y -= 4) cairo_line_to(c, sway(y) - half(y), y);
                                        cairo_line_to(c, sway(top), top - 3);
                                        for (double y = top; y < foot; y += 4) cairo_line_to(c, sway(y) + half(y), y);
                                        cairo_line_to(c, sway(foot) + half(foot), foot);
                                        cairo_close_path(c);
                                    };
                                    Paint::FillVertical(cr, frond, top, h, colour.Lighter(0.25), colour.Darker(0.3));
                                    Paint::Stroke(cr, frond, 2.5, colour.Darker(0.45));
                                }
                            })
        .Pivot(0.5, 0);
}

// Branching coral growing from its foot (the pivot).
ArtSprite Coral(const std::string& name, const Rgba& colour) {
    return ArtSprite::Drawn(
               name, 200, 200,
               [colour](cairo_t* cr) {
                   struct Branch {
                       double x0, y0, x1, y1;
                   };
                   // After the trunk, each branch starts on the trunk or at the end of an earlier
                   // row, so a moved joint must be changed in the rows that share it.
                   const Branch branches[] = {{100, 182, 100, 110}, {100, 150, 58, 96}, {100, 130, 146, 74},
                                              {58, 96, 40, 40},     {58, 96, 78, 44},   {146, 74, 130, 22},
                                              {146, 74, 176, 46},   {100, 110, 104, 60}};
                   auto all = [&](cairo_t* c) {
                       for (const Branch& b : branches) {
                           cairo_move_to(c, b.x0, b.y0);
                           cairo_line_to(c, b.x1, b.y1);
                       }
                   };
                   // The wide dark pass covers the whole coral before the narrower coloured one,
                   // leaving a 3 px outline that does not cut across the joints.
                   Paint::Stroke(cr, all, 26, colour.Darker(0.45));
                   Paint::Stroke(cr, all, 20, colour);
                   cairo_save(cr);
                   cairo_translate(cr, -3, -3);
                   Paint::Stroke(cr, all, 6, colour.Lighter(0.4));
                   cairo_restore(cr);
                   for (const Branch& b : branches) {
                       Paint::Fill(
                           cr, [&](cairo_t* c) { Paint::Circle(c, b.x1 - 2, b.y1 - 2, 3); }, colour.Lighter(0.6));
                   }
               })
        .Pivot(0.5, 0);
}

ArtSprite Rock() {
    return ArtSprite::Drawn(
               "rock1", 200, 130,
               [](cairo_t* cr) {
                   auto rock = [](cairo_t* c) {
                       Paint::RoundedPolygon(c, {{8, 124}, {22, 60}, {70, 20}, {132, 16}, {178, 50}, {194, 124}}, 26);
                   };
                   Paint::Shaded(cr, rock, Rgba::Hex(0x5f7d95), 90, 60, 90);
                   Paint::Fill(
                       cr,
                       [](cairo_t* c) {
                           Paint::Ellipse(c, 70, 60, 14, 8);
                           Paint::Ellipse(c, 130, 84, 10, 6);
                       },
                       Rgba::Hex(0x4a657b));
               })
        .Pivot(0.5, 0);
}

// The sea floor: sand with ripples, its wavy top edge repeating every 512 px.
ArtSprite Sand() {
    constexpr int w = 512, h = 128;
    return ArtSprite::Drawn("sand", w, h,
                            [](cairo_t* cr) {
                                // Three and five whole cycles keep both tile edges level with each
                                // other. The surface stays between 10 and 34 px from the top.
                                auto top = [](double x) {
                                    return 22 + 8 * std::sin(2 * kPi * x / w * 3) + 4 * std::sin(2 * kPi * x / w * 5);
                                };
                                auto floor = [&](cairo_t* c) {
                                    cairo_move_to(c, 0, h);
                                    for (int x = 0; x <= w; x += 4) cairo_line_to(c, x, top(x));
                                    cairo_line_to(c, w, h);
                                    cairo_close_path(c);
                                };
                                Paint::FillVertical(cr, floor, 14, h, Rgba::Hex(0xf4dc9c), Rgba::Hex(0xd1a85e));
                                Paint::Stroke(
                                    cr,
                                    [&](cairo_t* c) {
                                        cairo_move_to(c, 0, top(0));
                                        for (int x = 4; x <= w; x += 4) cairo_line_to(c, x, top(x));
                                    },
                                    3, Rgba::Hex(0xfff3cc));
                                // Ripples and specks at positions that repeat with the tile.
                                for (int i = 0; i < 8; ++i) {
                                    // The first and last ripple are half a pitch from the sides,
                                    // at 32 and 480, so the 64 px spacing continues across the
                                    // joint. The arcs reach 14.6 px either way and thus stay
                                    // inside the tile.
                                    const double x = 32 + i * 64, y = 60 + (i % 3) * 18;
                                    Paint::Stroke(
                                        cr, [&](cairo_t* c) { cairo_arc(c, x, y + 14, 18, 1.2 * kPi, 1.8 * kPi); }, 2.5,
                                        Rgba::Hex(0xc09650, 0.6));
                                }
                            })
        .Pivot(0.5, 0)
        .EdgeToEdge();
}

}  // namespace

// Sprites enter in the order of these calls, under the names passed here or fixed in the helpers.
// The two sprites of a fish must be given the same look.
ArtCollection SceneryArt::Draw() {
    const FishLook clown{Rgba::Hex(0xff8a1c), Rgba::Hex(0xff6a10), Rgba{1, 1, 1, 0.95}, 120, 70, 2};
    const FishLook tang{Rgba::Hex(0x2f7fe0), Rgba::Hex(0xffcf1f), Rgba::Hex(0x16355e, 0.9), 140, 62, 1};
    const FishLook butterfly{Rgba::Hex(0xffd21c), Rgba::Hex(0xffe874), Rgba::Hex(0x2b2b3a, 0.85), 96, 82, 1};
    ArtCollection c;
    c.name = "scenery";
    auto& s = c.sprites;
    s.push_back(FishBody("fish1_body", clown));
    s.push_back(FishTail("fish1_tail", clown));
    s.push_back(FishBody("fish2_body", tang));
    s.push_back(FishTail("fish2_tail", tang));
    s.push_back(FishBody("fish3_body", butterfly));
    s.push_back(FishTail("fish3_tail", butterfly));
    s.push_back(Bubble("bubble", 64));
    s.push_back(Bubble("bubble_small", 24));
    s.push_back(LightRay());
    s.push_back(WaterSurface());
    s.push_back(Seaweed("seaweed1", Rgba::Hex(0x3fae4a), 3, 300));
    s.push_back(Seaweed("seaweed2", Rgba::Hex(0x2f9a82), 2, 220));
    s.push_back(Coral("coral1", Rgba::Hex(0xff6f91)));
    s.push_back(Coral("coral2", Rgba::Hex(0xff9a3c)));
    s.push_back(Rock());
    s.push_back(Sand());
    return c;
}

}  // namespace mz::artgen
