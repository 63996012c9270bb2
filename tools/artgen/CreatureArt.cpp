/*
 * Draws cartoon portraits with Cairo paths in a 128 px box and collects them as named sprites. An
 * index is split into a body kind, a pattern variant and a colour; CreatureOf then picks the
 * drawing function for the kind. Each animal function paints from back to front: limbs or fins,
 * body, the pattern clipped to that body, and the face last. The body outline is a path function,
 * so shading and clipping use the same shape. Positions are fixed numbers in the box, so a caller
 * wanting another size or place must transform the context first.
 */
#include "tools/artgen/CreatureArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/artgen/Paint.h"

namespace mz::artgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
const Rgba kInk = Rgba::Hex(0x1b2a44);
const Rgba kWhite{1, 1, 1, 1};

// A big friendly eye looking right.
void Eye(cairo_t* cr, double x, double y, double r) {
    // Order matters here: white, outline, pupil, then the glint on top of the pupil. Pupil and
    // glint are shifted to the right, which gives the gaze its direction. The outline is at least
    // 1.5 px wide, so an eye of radius 9, which would get 1.44, still has a clear edge.
    Paint::Fill(
        cr, [&](cairo_t* c) { Paint::Ellipse(c, x, y, r, r * 1.1); }, kWhite);
    Paint::Stroke(
        cr, [&](cairo_t* c) { Paint::Ellipse(c, x, y, r, r * 1.1); }, std::max(1.5, r * 0.16), kInk);
    Paint::Fill(
        cr, [&](cairo_t* c) { Paint::Circle(c, x + r * 0.3, y + r * 0.05, r * 0.55); }, kInk);
    Paint::Fill(
        cr, [&](cairo_t* c) { Paint::Circle(c, x + r * 0.45, y - r * 0.2, r * 0.2); }, kWhite);
}

void Smile(cairo_t* cr, double x, double y, double r) {
    // Cairo's angles run clockwise on screen because y grows downwards, so this range is the lower
    // part of the circle and curves up at its ends. The point given is the circle's centre; the
    // mouth lies up to r below it.
    Paint::Stroke(
        cr, [&](cairo_t* c) { cairo_arc(c, x, y, r, 0.15 * kPi, 0.8 * kPi); }, std::max(2.0, r * 0.35), kInk);
}

void Cheek(cairo_t* cr, double x, double y, double r) {
    Paint::Fill(
        cr, [&](cairo_t* c) { Paint::Ellipse(c, x, y, r, r * 0.6); }, Rgba::Hex(0xff6f91, 0.55));
}

// Spots or a stripe on a body, clipped to it (variant 1 and 2; 0 is plain).
void Pattern(cairo_t* cr, const Paint::PathFn& body, int variant, const Rgba& base, double cx, double cy, double r) {
    if (variant == 0) return;
    cairo_save(cr);
    // The clip is taken from the current path, so anything left over from earlier drawing must be
    // dropped before the body is added.
    cairo_new_path(cr);
    body(cr);
    cairo_clip(cr);
    // Any variant other than 0 and 1 ends in the stripes branch, so larger numbers draw stripes
    // too.
    if (variant == 1) {
        const Rgba spot = base.Lighter(0.5).WithAlpha(0.8);
        Paint::Fill(
            cr,
            [&](cairo_t* c) {
                Paint::Circle(c, cx - 0.35 * r, cy - 0.3 * r, 0.14 * r);
                Paint::Circle(c, cx - 0.1 * r, cy + 0.4 * r, 0.11 * r);
                Paint::Circle(c, cx - 0.55 * r, cy + 0.2 * r, 0.09 * r);
            },
            spot);
    } else {
        // Both marks sit left of the centre, away from the face. With the fish's cx = 70 and r =
        // 40 the stripes start at x = 64 and x = 50 and are 5.2 wide; they run 1.2 r up and down,
        // past the body, and the clip trims them.
        for (double dx : {-0.15, -0.5}) {
            Paint::Stroke(
                cr,
                [&](cairo_t* c) {
                    cairo_move_to(c, cx + dx * r, cy - 1.2 * r);
                    cairo_curve_to(c, cx + (dx - 0.15) * r, cy, cx + (dx - 0.15) * r, cy, cx + dx * r, cy + 1.2 * r);
                },
                0.13 * r, base.Darker(0.3).WithAlpha(0.55));
        }
    }
    // Also removes the clip; without this the eyes and mouth drawn next would be cut to the body.
    cairo_restore(cr);
}

void Fish(cairo_t* cr, const Rgba& base, int variant) {
    // Tail and fin come before the body, which overlaps their inner ends and hides the joins.
    auto tail = [](cairo_t* c) { Paint::RoundedPolygon(c, {{40, 64}, {10, 36}, {18, 64}, {10, 92}}, 5); };
    Paint::Glossy(cr, tail, base.Darker(0.1), 24, 64, 24);
    auto fin = [](cairo_t* c) { Paint::RoundedPolygon(c, {{58, 34}, {80, 18}, {88, 36}}, 4); };
    Paint::Shaded(cr, fin, base.Darker(0.1), 76, 30, 14);
    auto body = [](cairo_t* c) { Paint::Ellipse(c, 70, 66, 42, 34); };
    Paint::Glossy(cr, body, base, 70, 66, 40);
    Pattern(cr, body, variant, base, 70, 66, 40);
    Eye(cr, 88, 58, 11);
    Smile(cr, 96, 76, 6);
    Cheek(cr, 80, 80, 6);
}

void Puffer(cairo_t* cr, const Rgba& base, int variant) {
    for (int i = 0; i < 14; ++i) {
        const double a = 2 * kPi * i / 14;
        // Spike tips lie 48 by 44 from the centre and their bases 38 by 35. The body's radius of
        // 42 lies between, so it covers the bases and leaves only the points showing, further out
        // at the sides than at top and bottom.
        const double x = 64 + std::cos(a) * 48, y = 66 + std::sin(a) * 44;
        Paint::Fill(
            cr,
            [&](cairo_t* c) {
                Paint::Polygon(c, {{x, y},
                                   {64 + std::cos(a + 0.16) * 38, 66 + std::sin(a + 0.16) * 35},
                                   {64 + std::cos(a - 0.16) * 38, 66 + std::sin(a - 0.16) * 35}});
            },
            base.Darker(0.35));
    }
    auto body = [](cairo_t* c) { Paint::Circle(c, 64, 66, 42); };
    Paint::Glossy(cr, body, base, 64, 66, 42);
    Pattern(cr, body, variant, base, 64, 66, 42);
    // The pale belly is laid over the pattern, so spots and stripes are dimmed there.
    Paint::Fill(
        cr, [](cairo_t* c) { Paint::Ellipse(c, 64, 84, 28, 16); }, kWhite.WithAlpha(0.45));
    Eye(cr, 80, 56, 12);
    Eye(cr, 54, 56, 10);
    Paint::Fill(
        cr, [](cairo_t* c) { Paint::Ellipse(c, 86, 80, 7, 5); }, kInk);
}

void Octopus(cairo_t* cr, const Rgba& base, int variant) {
    for (int i = 0; i < 4; ++i) {
        // The arms start at x = 30, 52, 74 and 96, at a height inside the body, which is painted
        // afterwards and hides their upper ends.
        const double x = 30 + i * 22;
        Paint::Stroke(
            cr,
            [&](cairo_t* c) {
                cairo_move_to(c, x, 74);
                cairo_curve_to(c, x - 6, 96, x + 12, 100, x + 4, 118);
            },
            15, base.Darker(0.2));
    }
    auto body = [](cairo_t* c) {
        cairo_move_to(c, 22, 84);
        cairo_curve_to(c, 14, 20, 114, 20, 106, 84);
        cairo_curve_to(c, 86, 92, 42, 92, 22, 84);
        cairo_close_path(c);
    };
    Paint::Glossy(cr, body, base, 64, 58, 42);
    Pattern(cr, body, variant, base, 64, 58, 42);
    Eye(cr, 76, 58, 11);
    Eye(cr, 50, 58, 10);
    Smile(cr, 68, 72, 6);
}

void Crab(cairo_t* cr, const Rgba& base, int variant) {
    // Everything in this loop is mirrored about x = 64 by the sign of side. The legs start inside
    // the body ellipse, so they must be drawn before it.
    for (int side : {-1, 1}) {
        for (int i = 0; i < 3; ++i) {
            Paint::Stroke(
                cr,
                [&](cairo_t* c) {
                    cairo_move_to(c, 64 + side * 26, 84 + i * 7);
                    cairo_line_to(c, 64 + side * (46 + i * 4), 98 + i * 8);
                },
                6, base.Darker(0.25));
        }
        Paint::Stroke(
            cr,
            [&](cairo_t* c) {
                cairo_move_to(c, 64 + side * 30, 66);
                cairo_line_to(c, 64 + side * 44, 46);
            },
            8, base.Darker(0.2));
        auto claw = [&](cairo_t* c) { Paint::Circle(c, 64 + side * 46, 38, 14); };
        Paint::Glossy(cr, claw, base, 64 + side * 46, 38, 14);
        // The pincer's split.
        Paint::Stroke(
            cr,
            [&](cairo_t* c) {
                cairo_move_to(c, 64 + side * 46, 38);
                cairo_line_to(c, 64 + side * 50, 26);
            },
            3, base.Darker(0.45));
    }
    auto body = [](cairo_t* c) { Paint::Ellipse(c, 64, 78, 40, 26); };
    Paint::Glossy(cr, body, base, 64, 78, 38);
    Pattern(cr, body, variant, base, 64, 78, 38);
    for (double x : {52.0, 76.0}) {
        // Unlike the legs, the stalks go over the body; each eye then covers the top of its stalk.
        Paint::Stroke(
            cr,
            [x](cairo_t* c) {
                cairo_move_to(c, x, 62);
                cairo_line_to(c, x, 50);
            },
            4, base.Darker(0.3));
        Eye(cr, x, 46, 9);
    }
    Smile(cr, 64, 80, 8);
}

void Jelly(cairo_t* cr, const Rgba& base, int variant) {
    for (int i = 0; i < 5; ++i) {
        const double x = 34 + i * 15;
        Paint::Stroke(
            cr,
            [&](cairo_t* c) {
                cairo_move_to(c, x, 70);
                cairo_curve_to(c, x + 8, 86, x - 8, 100, x + 2, 120);
            },
            5, base.Lighter(0.2).WithAlpha(0.85));
    }
    auto bell = [](cairo_t* c) {
        // The top is one wide arch; the three shorter curves coming back from right to left form
        // the wavy hem.
        cairo_move_to(c, 20, 74);
        cairo_curve_to(c, 14, 6, 114, 6, 108, 74);
        cairo_curve_to(c, 96, 66, 90, 80, 78, 72);
        cairo_curve_to(c, 68, 80, 60, 80, 50, 72);
        cairo_curve_to(c, 38, 80, 32, 66, 20, 74);
        cairo_close_path(c);
    };
    Paint::Glossy(cr, bell, base.WithAlpha(0.92), 64, 48, 42);
    Pattern(cr, bell, variant, base, 64, 48, 42);
    Eye(cr, 76, 48, 10);
    Eye(cr, 52, 48, 9);
    Smile(cr, 66, 60, 5);
}

void Whale(cairo_t* cr, const Rgba& base, int variant) {
    Paint::Stroke(
        cr,
        [](cairo_t* c) {
            // Two jets share the foot at (70, 30). The second move_to starts a new subpath, so one
            // stroke draws both without joining their ends.
            cairo_move_to(c, 70, 30);
            cairo_curve_to(c, 66, 20, 60, 16, 54, 14);
            cairo_move_to(c, 70, 30);
            cairo_curve_to(c, 74, 20, 80, 16, 86, 14);
        },
        5, Rgba::Hex(0x9fe6ff));
    auto body = [](cairo_t* c) {
        // Tail and trunk are one closed outline, so the shading and the pattern's clip cover both.
        cairo_move_to(c, 14, 48);
        cairo_curve_to(c, 20, 64, 26, 70, 34, 72);
        cairo_curve_to(c, 40, 34, 116, 26, 118, 78);
        cairo_curve_to(c, 118, 104, 60, 108, 36, 86);
        cairo_curve_to(c, 24, 84, 14, 76, 8, 64);
        cairo_curve_to(c, 6, 56, 10, 50, 14, 48);
        cairo_close_path(c);
    };
    Paint::Glossy(cr, body, base, 74, 72, 44);
    Pattern(cr, body, variant, base, 74, 72, 44);
    Paint::Fill(
        cr, [](cairo_t* c) { Paint::Ellipse(c, 84, 94, 28, 9); }, kWhite.WithAlpha(0.5));
    Eye(cr, 96, 64, 10);
    Smile(cr, 104, 80, 6);
    Cheek(cr, 92, 84, 6);
}

// Hue steps by the golden ratio, so neighbouring creatures never share a colour.
Rgba CreatureColour(int index) {
    // From index 2 on the hue exceeds 1 (0.03 + 1.236 = 1.266), so the spread relies on Hsv
    // treating hue as a circle. Saturation and value stay fixed, so the set keeps one brightness
    // and strength.
    return Rgba::Hsv(0.03 + index * 0.618034, 0.62, 0.97);
}

void Kitty(cairo_t* cr) {
    const Rgba fur = Rgba::Hex(0xff9f3a);
    // The lower corners of both ears lie inside the head ellipse, which is painted later and
    // covers them; the same holds for the pink inner ears.
    auto ears = [](cairo_t* c) {
        Paint::RoundedPolygon(c, {{28, 52}, {30, 14}, {58, 34}}, 6);
        Paint::RoundedPolygon(c, {{100, 52}, {98, 14}, {70, 34}}, 6);
    };
    Paint::Glossy(cr, ears, fur.Darker(0.1), 64, 34, 34);
    Paint::Fill(
        cr,
        [](cairo_t* c) {
            Paint::RoundedPolygon(c, {{34, 46}, {35, 24}, {52, 36}}, 4);
            Paint::RoundedPolygon(c, {{94, 46}, {93, 24}, {76, 36}}, 4);
        },
        Rgba::Hex(0xffb3c4));
    auto head = [](cairo_t* c) { Paint::Ellipse(c, 64, 72, 46, 40); };
    Paint::Glossy(cr, head, fur, 64, 72, 44);
    Paint::Fill(
        cr, [](cairo_t* c) { Paint::Ellipse(c, 64, 90, 24, 16); }, Rgba::Hex(0xfff1dc));
    Eye(cr, 46, 68, 11);
    Eye(cr, 78, 68, 11);
    Paint::Fill(
        cr,
        [](cairo_t* c) {
            Paint::RoundedPolygon(c, {{58, 82}, {70, 82}, {64, 89}}, 2);
        },
        Rgba::Hex(0xff6f91));
    // Two small arcs side by side under the nose make the cat's double-curved mouth.
    Smile(cr, 60, 88, 5);
    Smile(cr, 68, 88, 5);
    for (int side : {-1, 1}) {
        Paint::Stroke(
            cr,
            [side](cairo_t* c) {
                for (int i = -1; i <= 1; ++i) {
                    // The three whiskers are 6 apart at the cheek and 10 apart at the tip, so they
                    // fan out.
                    cairo_move_to(c, 64 + side * 30, 88 + i * 6);
                    cairo_line_to(c, 64 + side * 56, 84 + i * 10);
                }
            },
            2, kInk.WithAlpha(0.7));
    }
    // The diving helmet's rim: the kitty swims with the fish.
    Paint::Stroke(
        cr, [](cairo_t* c) { Paint::Circle(c, 64, 64, 58); }, 4, Rgba::Hex(0xbfefff, 0.9));
    Paint::Stroke(
        cr, [](cairo_t* c) { cairo_arc(c, 64, 64, 52, 1.1 * kPi, 1.45 * kPi); }, 5, kWhite.WithAlpha(0.8));
}

}  // namespace

void CreatureArt::Creature(cairo_t* cr, int index) {
    // The kind changes with each index and the variant after every six: 13 gives kind 1 with
    // variant 2, a striped puffer. The index must not be negative. From 18 on, shapes and patterns
    // repeat and only the colour differs.
    CreatureOf(cr, index % 6, CreatureColour(index), index / 6);
}

void CreatureArt::CreatureOf(cairo_t* cr, int kind, const Rgba& base, int variant) {
    // Numbers outside 0 to 4 all draw the whale, so an unknown kind still gives a picture.
    switch (kind) {
        case 0:
            Fish(cr, base, variant);
            break;
        case 1:
            Puffer(cr, base, variant);
            break;
        case 2:
            Octopus(cr, base, variant);
            break;
        case 3:
            Crab(cr, base, variant);
            break;
        case 4:
            Jelly(cr, base, variant);
            break;
        default:
            Whale(cr, base, variant);
            break;
    }
}

ArtCollection CreatureArt::Draw() {
    ArtCollection c;
    c.name = "avatars";
    for (int i = 0; i < kCount; ++i) {
        // The number in the name is also the index drawn. Changing the order of kinds or the
        // colour step therefore changes the face behind an existing name.
        c.sprites.push_back(
            ArtSprite::Drawn("random_player" + std::to_string(i), kSize, kSize, [i](cairo_t* cr) { Creature(cr, i); }));
    }
    c.sprites.push_back(ArtSprite::Drawn("player_kitty", kSize, kSize, Kitty));
    return c;
}

}  // namespace mz::artgen
