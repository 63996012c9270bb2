/*
 * Draws the HUD's sprites from Cairo paths and the Paint helpers and returns them from
 * HudArt::Draw in a fixed order. Painting goes back to front, so the order of calls inside a
 * callback decides what covers what. Both bar caps come from one routine that mirrors the context
 * for the right side.
 */
#include "tools/artgen/HudArt.h"

#include <cmath>
#include <string>

#include "tools/artgen/Paint.h"

namespace mz::artgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
const Rgba kInk = Rgba::Hex(0x123a63);  // the UI's dark outline colour

// A stopwatch whose light face leaves its middle free for the seconds, written in the
// UI's dark ink over it.
ArtSprite Stopwatch() {
    return ArtSprite::Drawn("hud_clock", 116, 128, [](cairo_t* cr) {
        const double cx = 58, cy = 72, r = 48;
        auto crown = [](cairo_t* c) {
            Paint::RoundedRect(c, 48, 6, 20, 12, 4);
            Paint::RoundedRect(c, 53, 14, 10, 10, 2);
        };
        auto button = [](cairo_t* c) {
            // The path outlives cairo_restore: Cairo transforms points as they are added and does
            // not keep the path in the saved state. Only the rotation is undone, so the caller
            // strokes and fills a tilted button with an untilted pen and gradient.
            cairo_save(c);
            cairo_translate(c, 96, 32);
            cairo_rotate(c, kPi / 4);
            Paint::RoundedRect(c, -7, -6, 14, 12, 3);
            cairo_restore(c);
        };
        auto rim = [&](cairo_t* c) { Paint::Circle(c, cx, cy, r); };
        Paint::SoftShadow(cr, rim, 0, 3, 4, 0.4);
        // The two lambdas have different types, so both are wrapped as PathFn to share one list.
        // They are painted before the rim, which then covers the ends that touch it.
        for (const auto& part : {Paint::PathFn(crown), Paint::PathFn(button)}) {
            Paint::Stroke(cr, part, 5, kInk);
            Paint::Shaded(cr, part, Rgba::Hex(0xffc22a), 58, 14, 14);
        }
        Paint::Shaded(cr, rim, Rgba::Hex(0xffb21f), cx, cy, r);
        Paint::Stroke(cr, rim, 4, kInk);
        auto face = [&](cairo_t* c) { Paint::Circle(c, cx, cy, r - 9); };
        Paint::FillVertical(cr, face, cy - r, cy + r, Rgba::Hex(0xffffff), Rgba::Hex(0xd6eefa));
        Paint::Stroke(cr, face, 3, Rgba::Hex(0xb87a10));
        for (int i = 0; i < 12; ++i) {
            // Twelve marks, 30 degrees apart, run inwards from radius 33. Every third one ends at
            // 26 and the others at 29, so the quarter marks are 7 long and the rest 4.
            const double a = kPi / 6 * i, r0 = r - 15, r1 = i % 3 == 0 ? r - 22 : r - 19;
            Paint::Stroke(
                cr,
                [&](cairo_t* c) {
                    cairo_move_to(c, cx + std::cos(a) * r0, cy + std::sin(a) * r0);
                    cairo_line_to(c, cx + std::cos(a) * r1, cy + std::sin(a) * r1);
                },
                i % 3 == 0 ? 3.5 : 2, kInk.WithAlpha(0.7));
        }
        Paint::Gloss(cr, rim, cx - 6, cy - r * 0.62, r * 0.55, r * 0.26, 0.55);
    });
}

// The plate behind the score: a dark glassy pill with a light rim, stretched sideways.
ArtSprite ScorePlate() {
    return ArtSprite::Drawn(
               "hud_score_plate", 180, 80,
               [](cairo_t* cr) {
                   // The radius is half the height (66 / 2), which makes the ends full half
                   // circles. They reach x = 5 + 33 = 38, inside the 40 pixel side borders, so
                   // stretching leaves them round.
                   auto pill = [](cairo_t* c) { Paint::RoundedRect(c, 5, 5, 170, 66, 33); };
                   Paint::SoftShadow(cr, pill, 0, 3, 4, 0.45);
                   Paint::FillVertical(cr, pill, 5, 71, Rgba::Hex(0x1b5d96, 0.92), Rgba::Hex(0x0a2a52, 0.92));
                   Paint::Gloss(cr, pill, 90, 18, 74, 12, 0.3);
                   Paint::Stroke(cr, pill, 4, Rgba::Hex(0xd8f4ff));
                   Paint::Stroke(
                       cr, [](cairo_t* c) { Paint::RoundedRect(c, 10, 10, 160, 56, 28); }, 1.5, Rgba{1, 1, 1, 0.3});
               })
        .Border(40, 40, 0, 0);
}

// A scallop shell closing one end of the time bar; its flat hinge faces the bar.
void Shell(cairo_t* cr, bool left) {
    const double w = HudArt::kBarCapWidth;
    // Mirrors x to 66 - x, so all the coordinates below are written for the left cap. The
    // mirroring is not undone, so anything drawn on this context after Shell would be flipped too.
    if (!left) {
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
    }
    // Fan opening to the left, hinge at the right edge's middle.
    const double hx = w - 13, hy = 48;
    auto fan = [&](cairo_t* c) {
        cairo_move_to(c, hx, hy - 8);
        cairo_curve_to(c, 40, 8, 8, 10, 6, 48);
        cairo_curve_to(c, 8, 86, 40, 88, hx, hy + 8);
        cairo_close_path(c);
    };
    Paint::SoftShadow(cr, fan, 0, 3, 3, 0.4);
    Paint::Stroke(cr, fan, 5, kInk);
    Paint::Shaded(cr, fan, Rgba::Hex(0xff9fb4), 30, 40, 36);
    cairo_save(cr);
    // Clears any leftover path first, as it would otherwise become part of the clip. The ribs are
    // 70 long while the fan reaches only 47 left of the hinge point, so the clip is what ends them
    // at the shell's edge.
    cairo_new_path(cr);
    fan(cr);
    cairo_clip(cr);
    for (int i = -3; i <= 3; ++i) {
        const double a = kPi + i * 0.33;
        Paint::Stroke(
            cr,
            [&](cairo_t* c) {
                cairo_move_to(c, hx, hy);
                cairo_line_to(c, hx + std::cos(a) * 70, hy + std::sin(a) * 70);
            },
            2.5, Rgba::Hex(0xc2566e, 0.8));
    }
    cairo_restore(cr);
    Paint::Gloss(cr, fan, 28, 30, 18, 12, 0.5);
    auto hinge = [&](cairo_t* c) { Paint::RoundedRect(c, hx - 8, hy - 12, 14, 24, 5); };
    Paint::Stroke(cr, hinge, 4, kInk);
    Paint::Shaded(cr, hinge, Rgba::Hex(0xffd0dc), hx - 1, hy, 10);
}

ArtSprite BoosterBarGlow() {
    return ArtSprite::Drawn("booster_bar_glow", 56, 72, [](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, 28, 36);
        // Scaling about the glow's own centre, moved to the origin above, stretches the radius of
        // 25 to about 34 vertically, still within the 36 available. The state is restored before
        // the sparkle, which keeps its proportions.
        cairo_scale(cr, 1, 1.35);
        Paint::Glow(cr, 0, 0, 25, Rgba::Hex(0xfffbe0), Rgba::Hex(0xffc23a, 0));
        cairo_restore(cr);
        Paint::Sparkle(cr, 28, 36, 13, 0.9);
    });
}

}  // namespace

std::vector<ArtSprite> HudArt::Draw() {
    std::vector<ArtSprite> out;
    out.push_back(Stopwatch());
    out.push_back(ScorePlate());
    out.push_back(ArtSprite::Drawn("hud_bar_cap_left", kBarCapWidth, 96, [](cairo_t* cr) { Shell(cr, true); }));
    out.push_back(ArtSprite::Drawn("hud_bar_cap_right", kBarCapWidth, 96, [](cairo_t* cr) { Shell(cr, false); }));
    out.push_back(BoosterBarGlow());
    return out;
}

}  // namespace mz::artgen
