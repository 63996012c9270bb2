/*
 * Paints four tutorial sprites: a character, a speech bubble and two dark covers with a hole. The
 * figures are layered from back to front, while the covers work by removal: the canvas is filled
 * dark, the hole is erased through the destination-out operator, and normal painting is restored
 * before the bright ring goes on. Draw returns the sprites as a plain list.
 */
#include "tools/artgen/TutorialArt.h"

#include <cmath>

#include "tools/artgen/CreatureArt.h"
#include "tools/artgen/Paint.h"

namespace mz::artgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
const Rgba kWhite{1, 1, 1, 1};
const Rgba kInk = Rgba::Hex(0x123a63);
const Rgba kShade = Rgba::Hex(0x020c1c);  // the darkening round a highlight's hole

ArtSprite Character() {
    return ArtSprite::Drawn("tutorial_creature", 288, 300, [](cairo_t* cr) {
        cairo_save(cr);
        // Maps the creature's drawing units to the canvas: (x, y) lands at (16 + 2x, 44 + 2y). The
        // 44 px above leave room for the cap, which is drawn in canvas pixels after the restore.
        cairo_translate(cr, 16, 44);
        cairo_scale(cr, 2, 2);
        CreatureArt::CreatureOf(cr, 0, Rgba::Hex(0xff8a1f), 1);
        cairo_restore(cr);
        // A white sailor's cap with a blue band, tilted over the left eye.
        auto crown = [](cairo_t* c) { Paint::Ellipse(c, 140, 44, 58, 30); };
        auto band = [](cairo_t* c) { Paint::RoundedRect(c, 84, 52, 112, 22, 10); };
        Paint::SoftShadow(cr, crown, 0, 3, 4, 0.35);
        // Stroked before it is filled, so the fill hides the inner half and 3 px of outline remain
        // outside.
        Paint::Stroke(cr, crown, 6, kInk);
        Paint::Shaded(cr, crown, kWhite, 128, 32, 50);
        Paint::Stroke(cr, band, 5, kInk);
        Paint::Shaded(cr, band, Rgba::Hex(0x268af0), 130, 60, 40);
        Paint::Gloss(cr, crown, 124, 30, 22, 10, 0.5);
    });
}

// The tail points left from the lower left corner; the slicing keeps it whole.
ArtSprite Bubble() {
    return ArtSprite::Drawn("tutorial_bubble", 240, 180,
                            [](cairo_t* cr) {
                                auto bubble = [](cairo_t* c) {
                                    cairo_new_sub_path(c);
                                    cairo_move_to(c, 76, 10);
                                    cairo_line_to(c, 196, 10);
                                    cairo_arc(c, 196, 44, 34, -kPi / 2, 0);
                                    cairo_line_to(c, 230, 130);
                                    cairo_arc(c, 196, 130, 34, 0, kPi / 2);
                                    cairo_line_to(c, 76, 164);
                                    // Stops at 0.85 pi instead of pi, near (46, 145), where the
                                    // tail leaves the corner; the two curves run out to its point
                                    // at (6, 158) and back to the left side at (42, 110).
                                    cairo_arc(c, 76, 130, 34, kPi / 2, kPi * 0.85);
                                    cairo_curve_to(c, 30, 150, 18, 156, 6, 158);
                                    cairo_curve_to(c, 22, 140, 40, 124, 42, 110);
                                    cairo_line_to(c, 42, 44);
                                    cairo_arc(c, 76, 44, 34, kPi, 1.5 * kPi);
                                    cairo_close_path(c);
                                };
                                Paint::SoftShadow(cr, bubble, 0, 4, 5, 0.5);
                                Paint::FillVertical(cr, bubble, 10, 164, kWhite, Rgba::Hex(0xe4f4fc));
                                Paint::Stroke(cr, bubble, 6, kInk);
                            })
        .Border(90, 60, 60, 64);
}

// Dark all over but a soft round hole in the middle (radius 190 of 512).
ArtSprite CircleHole() {
    return ArtSprite::Drawn("tutorial_hole_circle", 512, 512,
                            [](cairo_t* cr) {
                                cairo_set_source_rgb(cr, kShade.r, kShade.g, kShade.b);
                                cairo_paint(cr);
                                // Erases fully up to radius 170, by half at 185 and not at all
                                // from 200 on. Destination-out looks at the source's alpha alone,
                                // so the black is irrelevant.
                                cairo_pattern_t* hole = cairo_pattern_create_radial(256, 256, 170, 256, 256, 200);
                                cairo_pattern_add_color_stop_rgba(hole, 0, 0, 0, 0, 1);
                                cairo_pattern_add_color_stop_rgba(hole, 1, 0, 0, 0, 0);
                                cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
                                cairo_set_source(cr, hole);
                                cairo_paint(cr);
                                cairo_pattern_destroy(hole);
                                // A light ring round the hole points at it.
                                cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
                                // Centred on radius 192, the 6 px line lies within the soft edge.
                                cairo_set_source_rgba(cr, 1, 0.9, 0.45, 0.9);
                                cairo_set_line_width(cr, 6);
                                cairo_arc(cr, 256, 256, 192, 0, 2 * kPi);
                                cairo_stroke(cr);
                            })
        .EdgeToEdge();
}

// A frame for a sliced sprite without its centre: dark outside, a rounded hole inside.
// Borders of 48 px; the outer 24 px are solid, so the mirrored outer ring is dark too.
ArtSprite RectHole() {
    return ArtSprite::Drawn("tutorial_hole_rect", 128, 128,
                            [](cairo_t* cr) {
                                cairo_set_source_rgb(cr, kShade.r, kShade.g, kShade.b);
                                cairo_paint(cr);
                                cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
                                // The corner curves end 28 + 18 = 46 px in, inside the 48 px
                                // borders, so stretching affects straight edges alone.
                                Paint::RoundedRect(cr, 28, 28, 72, 72, 18);
                                cairo_set_source_rgba(cr, 0, 0, 0, 1);
                                cairo_fill(cr);
                                // Without this the ring would erase as well. It straddles the
                                // hole's edge, from 26.5 to 31.5 px.
                                cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
                                Paint::RoundedRect(cr, 29, 29, 70, 70, 17);
                                cairo_set_source_rgba(cr, 1, 0.9, 0.45, 0.9);
                                cairo_set_line_width(cr, 5);
                                cairo_stroke(cr);
                            })
        .Border(48, 48, 48, 48)
        .EdgeToEdge();
}

}  // namespace

std::vector<ArtSprite> TutorialArt::Draw() {
    // The braced list copies its elements, so ArtSprite must stay copyable.
    return {Character(), Bubble(), CircleHole(), RectHole()};
}

}  // namespace mz::artgen
