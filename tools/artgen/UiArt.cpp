/*
 * Paints the interface sprites: panels, buttons, bar pieces, icons, the reward wheel and tutorial
 * overlays. Draw runs the helpers in turn, adds the sprites HudArt supplies and returns one
 * collection. A helper hands ArtSprite::Drawn a callback that paints from back to front, and sets
 * slice borders where a sprite must stretch without bending its corners. Shared painters keep
 * families alike: ButtonBody for the rectangular buttons, TimeBand for the time bar's pieces,
 * RoundButton with a symbol callback for the round ones. Pivot heights count from the bottom,
 * cairo's y from the top.
 */
#include "tools/artgen/UiArt.h"

#include <cmath>
#include <string>
#include <vector>

#include "tools/artgen/HudArt.h"
#include "tools/artgen/Paint.h"

namespace mz::artgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
const Rgba kWhite{1, 1, 1, 1};
const Rgba kInk = Rgba::Hex(0x123a63);  // the dark outline colour of the UI

// --- panels and buttons

// A window panel: light water-blue body, dark rim, white inner line.
ArtSprite Panel() {
    return ArtSprite::Drawn("panel", 160, 160,
                            [](cairo_t* cr) {
                                // The body leaves 5 to 7 px free for rim and shadow. Its corners
                                // end 6 + 42 = 48 px in, so the 56 px borders hold them whole; a
                                // larger radius needs larger borders.
                                auto body = [](cairo_t* c) { Paint::RoundedRect(c, 6, 5, 148, 148, 42); };
                                Paint::SoftShadow(cr, body, 0, 2, 4, 0.45);
                                Paint::FillVertical(cr, body, 5, 153, Rgba::Hex(0xeefaff), Rgba::Hex(0xb9e3f6));
                                // Centred on the edge, the rim covers 3.5 px inside it and ends at
                                // 9.5 px; the white line starts at 11.5 px. That line's radius is
                                // smaller by the same 7 px as its inset, so the two curves stay
                                // parallel.
                                Paint::Stroke(cr, body, 7, Rgba::Hex(0x1d6796));
                                Paint::Stroke(
                                    cr, [](cairo_t* c) { Paint::RoundedRect(c, 13, 12, 134, 134, 35); }, 3,
                                    Rgba{1, 1, 1, 0.85});
                            })
        .Border(56, 56, 56, 56);
}

// An inset area inside a panel.
ArtSprite PanelInner() {
    return ArtSprite::Drawn("panel_inner", 96, 96,
                            [](cairo_t* cr) {
                                auto body = [](cairo_t* c) { Paint::RoundedRect(c, 3, 3, 90, 90, 24); };
                                Paint::Fill(cr, body, Rgba::Hex(0x7cc4e4, 0.55));
                                // The clip keeps the part of the shifted stroke that lies within
                                // the body: its top line shows, while the bottom one, at 94 to 100
                                // px, falls past the body's end at 93.
                                cairo_save(cr);
                                cairo_new_path(cr);
                                body(cr);
                                cairo_clip(cr);
                                // Inner shadow along the top edge: the area sits below the panel's surface.
                                Paint::Stroke(
                                    cr, [](cairo_t* c) { Paint::RoundedRect(c, 3, 7, 90, 90, 24); }, 6,
                                    Rgba::Hex(0x1d6796, 0.35));
                                cairo_restore(cr);
                                // After the restore, so the outer half of this rim is not clipped
                                // away.
                                Paint::Stroke(cr, body, 2, Rgba{1, 1, 1, 0.7});
                            })
        .Border(32, 32, 32, 32);
}

// The title ribbon across the top of a window; stretches sideways.
ArtSprite Ribbon() {
    return ArtSprite::Drawn("ribbon", 240, 100,
                            [](cairo_t* cr) {
                                // Two mirrored flags, each x paired with 240 - x. They reach 22 px
                                // under the band, which is painted later and hides their inner
                                // ends.
                                auto tails = [](cairo_t* c) {
                                    Paint::Polygon(c, {{4, 30}, {52, 30}, {52, 86}, {4, 86}, {20, 58}});
                                    Paint::Polygon(c, {{236, 30}, {188, 30}, {188, 86}, {236, 86}, {220, 58}});
                                };
                                Paint::SoftShadow(cr, tails, 0, 3, 3, 0.35);
                                Paint::Shaded(cr, tails, Rgba::Hex(0xc4262f), 120, 58, 110);
                                auto band = [](cairo_t* c) { Paint::RoundedRect(c, 30, 10, 180, 66, 10); };
                                Paint::SoftShadow(cr, band, 0, 3, 4, 0.4);
                                Paint::FillVertical(cr, band, 10, 76, Rgba::Hex(0xff6b5e), Rgba::Hex(0xd9313a));
                                Paint::Stroke(cr, band, 5, Rgba::Hex(0x8e1820));
                                Paint::Gloss(cr, band, 120, 22, 100, 16, 0.45);
                            })
        .Border(80, 80, 0, 0);
}

ArtSprite Button(const std::string& name, const Rgba& base) {
    // The size is given twice, for the canvas and for the body, and the two must agree. The side
    // borders of 52 px clear the corners, which end 7 + 40 = 47 px in.
    return ArtSprite::Drawn(name, 176, 108, [base](cairo_t* cr) { UiArt::ButtonBody(cr, 176, 108, base); })
        .Border(52, 52, 46, 46);
}

// The square bottom-bar button (the wheel entry of the tournaments hub).
ArtSprite SquareButton(const std::string& name, const Rgba& base) {
    return ArtSprite::Drawn(name, 144, 148, [base](cairo_t* cr) { UiArt::ButtonBody(cr, 144, 148, base); })
        .Border(52, 52, 52, 52);
}

// The wheel entry while the wheel is off: the grey button with the small wheel drawn in
// greys, so it still reads as the wheel (the lit button's wheel is a sprite of its own).
ArtSprite WheelOffButton() {
    return ArtSprite::Drawn("tournament_bot_button_disabled", 144, 148,
                            [](cairo_t* cr) {
                                UiArt::ButtonBody(cr, 144, 148, Rgba::Hex(0x9aa6b2));
                                const double cx = 72, cy = 72, r = 46;
                                for (int i = 0; i < 8; ++i) {
                                    // Starts half a sector before the top, at -90 - 22.5 = -112.5
                                    // degrees, so sector 0 is centred upwards. WheelDisc uses the
                                    // same formula, which keeps the sectors of the two wheels
                                    // aligned.
                                    const double a0 = -kPi / 2 - kPi / 8 + i * kPi / 4;
                                    cairo_new_path(cr);
                                    cairo_move_to(cr, cx, cy);
                                    // Cairo joins the current point to the arc's start with a
                                    // line, so the move to the centre turns the arc into a slice.
                                    cairo_arc(cr, cx, cy, r, a0, a0 + kPi / 4);
                                    cairo_close_path(cr);
                                    (i % 2 ? Rgba::Hex(0xc3cad2) : Rgba::Hex(0xdde2e7)).Use(cr);
                                    cairo_fill(cr);
                                }
                                Paint::Stroke(
                                    cr, [&](cairo_t* c) { Paint::Circle(c, cx, cy, r); }, 6, Rgba::Hex(0x6c7884));
                                Paint::Stroke(
                                    cr, [&](cairo_t* c) { Paint::Circle(c, cx, cy, 9); }, 5, Rgba::Hex(0x6c7884));
                            })
        .Border(52, 52, 52, 52);
}

// A row of a ladder or list.
ArtSprite Row(const std::string& name, const Rgba& top, const Rgba& bottom, const Rgba& rim) {
    return ArtSprite::Drawn(name, 128, 104,
                            [=](cairo_t* cr) {
                                // The 6 px below the body, against 4 above, take the shadow. The
                                // thin white line sits 5 px in, with its radius reduced from 24 to
                                // 19 to match.
                                auto body = [](cairo_t* c) { Paint::RoundedRect(c, 4, 4, 120, 94, 24); };
                                Paint::SoftShadow(cr, body, 0, 2, 2, 0.3);
                                Paint::FillVertical(cr, body, 4, 98, top, bottom);
                                Paint::Stroke(cr, body, 4, rim);
                                Paint::Stroke(
                                    cr, [](cairo_t* c) { Paint::RoundedRect(c, 9, 9, 110, 84, 19); }, 2,
                                    Rgba{1, 1, 1, 0.6});
                            })
        .Border(40, 40, 40, 40);
}

// A tab: rounded on top, flat at the bottom where it meets its page.
ArtSprite Tab() {
    return ArtSprite::Drawn("tab", 160, 96,
                            [](cairo_t* cr) {
                                // Runs up the left side, over the top and down the right. Cairo
                                // connects the second arc to the first, which draws the top edge.
                                // The sides reach y = 96, the full canvas height, so no margin
                                // parts the tab from what lies below.
                                auto body = [](cairo_t* c) {
                                    cairo_move_to(c, 4, 96);
                                    cairo_line_to(c, 4, 36);
                                    cairo_arc(c, 36, 36, 32, kPi, 1.5 * kPi);
                                    cairo_arc(c, 124, 36, 32, 1.5 * kPi, 2 * kPi);
                                    cairo_line_to(c, 156, 96);
                                    cairo_close_path(c);
                                };
                                Paint::FillVertical(cr, body, 4, 96, Rgba::Hex(0xeefaff), Rgba::Hex(0xb9e3f6));
                                Paint::Stroke(cr, body, 5, Rgba::Hex(0x1d6796));
                            })
        .Border(48, 48, 44, 20)
        .EdgeToEdge();
}

ArtSprite ProgressBg() {
    return ArtSprite::Drawn("progress_bg", 96, 44,
                            [](cairo_t* cr) {
                                // ProgressFill has the same canvas with its pill 3 px further in
                                // on each side and a radius 3 px smaller, so when the two are laid
                                // over each other an even rim of this track shows.
                                auto pill = [](cairo_t* c) { Paint::RoundedRect(c, 4, 4, 88, 36, 18); };
                                Paint::Fill(cr, pill, Rgba::Hex(0x0c2b4d, 0.7));
                                Paint::Stroke(cr, pill, 3, Rgba{1, 1, 1, 0.75});
                            })
        .Border(20, 20, 0, 0);
}

ArtSprite ProgressFill() {
    return ArtSprite::Drawn("progress_fill", 96, 44,
                            [](cairo_t* cr) {
                                auto pill = [](cairo_t* c) { Paint::RoundedRect(c, 7, 7, 82, 30, 15); };
                                Paint::FillVertical(cr, pill, 7, 37, Rgba::Hex(0x9cff7a), Rgba::Hex(0x2fae3c));
                                Paint::Gloss(cr, pill, 48, 14, 36, 6, 0.6);
                            })
        .Border(20, 20, 0, 0);
}

// --- the HUD's bars

const Rgba kTimeTop = Rgba::Hex(0x7ef0ff), kTimeBottom = Rgba::Hex(0x1a9fd6);

// The time bar's fill band: gradient top to bottom, a gloss line in its upper third.
void TimeBand(cairo_t* cr, const Paint::PathFn& shape, double h) {
    // The colours depend on y alone and run over the full height h, so the bar's pieces match at
    // their joints as long as they pass the same h.
    Paint::FillVertical(cr, shape, 0, h, kTimeTop, kTimeBottom);
    // The shine is a plain rectangle reaching to x = 2990, which the clip trims to the shape. For
    // h = 40 it runs from 4.8 to 16.8 px.
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_clip(cr);
    Paint::FillVertical(
        cr, [h](cairo_t* c) { cairo_rectangle(c, -10, h * 0.12, 3000, h * 0.3); }, h * 0.12, h * 0.42,
        Rgba{1, 1, 1, 0.65}, Rgba{1, 1, 1, 0.1});
    cairo_restore(cr);
}

// One painter serves both ends. Its rectangle runs 42 px past the canvas, so the rounding on that
// side would begin at w + 24, out of sight, and the inner cut is straight.
ArtSprite TimeBarEnd(const std::string& name, bool left) {
    constexpr int w = UiArt::kTimeBarSideWidth, h = 40;
    return ArtSprite::Drawn(name, w, h,
                            [left](cairo_t* cr) {
                                if (!left) {
                                    // Mirrors the left end: x becomes w - x. The shift must come
                                    // before the flip, otherwise the drawing lands left of the
                                    // canvas.
                                    cairo_translate(cr, w, 0);
                                    cairo_scale(cr, -1, 1);
                                }
                                // Rounded at the outer end; the inner end is cut flush to meet the middle.
                                TimeBand(
                                    cr, [](cairo_t* c) { Paint::RoundedRect(c, 2, 2, w + 40, h - 4, 18); }, h);
                            })
        .EdgeToEdge();
}

ArtSprite TimeBarMid() {
    constexpr int w = UiArt::kTimeBarMidWidth, h = 40;
    return ArtSprite::Drawn("game_bar_mid", w, h,
                            [](cairo_t* cr) {
                                // The full width without rounding, and the same 2 px gap above and
                                // below as the ends, so the edges line up. The captureless
                                // callback can read w and h because they are constants.
                                TimeBand(
                                    cr, [](cairo_t* c) { cairo_rectangle(c, 0, 2, w, h - 4); }, h);
                            })
        .EdgeToEdge();
}

// The border must cover the round caps, which end h / 2 px in: 30 of 32 for the 60 px frame, 22 of
// 24 for the 44 px one. For an even h the other two borders leave a 4 px strip to stretch.
ArtSprite BarFrame(const std::string& name, int w, int h, int border) {
    return ArtSprite::Drawn(name, w, h,
                            [w, h](cairo_t* cr) {
                                auto pill = [&](cairo_t* c) {
                                    Paint::RoundedRect(c, 3, 3, w - 6, h - 6, (h - 6) / 2.0);
                                };
                                Paint::Fill(cr, pill, Rgba::Hex(0x0a2440, 0.75));
                                Paint::Stroke(cr, pill, 4, Rgba::Hex(0xd8f4ff));
                            })
        .Border(border, border, h / 2 - 2, h / 2 - 2);
}

ArtSprite BarGlow() {
    return ArtSprite::Drawn("game_bar_glow", 64, 96, [](cairo_t* cr) {
        cairo_save(cr);
        // Moves the origin to the middle and stretches the circle of radius 30 by 1.5, giving a
        // glow 60 px wide and 90 high in a 64 x 96 canvas.
        cairo_translate(cr, 32, 48);
        cairo_scale(cr, 1, 1.5);
        Paint::Glow(cr, 0, 0, 30, Rgba::Hex(0xffffe8), Rgba::Hex(0xfff3a0, 0));
        cairo_restore(cr);
    });
}

ArtSprite BoosterBarFill() {
    constexpr int w = UiArt::kBoosterBarWidth, h = 30;
    return ArtSprite::Drawn("booster_bar_fill", w, h, [](cairo_t* cr) {
        auto pill = [](cairo_t* c) { Paint::RoundedRect(c, 2, 2, w - 4, h - 4, (h - 4) / 2.0); };
        Paint::FillVertical(cr, pill, 2, h - 2, Rgba::Hex(0xffe46b), Rgba::Hex(0xff8a1c));
        Paint::Gloss(cr, pill, w / 2.0, 8, w / 2.0 - 12, 5, 0.6);
    });
}

// --- round buttons and marks

// A round glossy button with a symbol drawn by `symbol` around (c, c).
ArtSprite RoundButton(const std::string& name, int size, const Rgba& base,
                      const std::function<void(cairo_t*, double c, double r)>& symbol) {
    return ArtSprite::Drawn(name, size, size, [=](cairo_t* cr) {
        // The 8 px margin takes rim and shadow; size 112 gives c = 56 and r = 48. The symbol
        // receives these two numbers, which lets one symbol fit several button sizes.
        const double c = size / 2.0, r = size / 2.0 - 8;
        auto disc = [&](cairo_t* cc) { Paint::Circle(cc, c, c, r); };
        Paint::SoftShadow(cr, disc, 0, 3, 3, 0.4);
        Paint::Shaded(cr, disc, base, c, c, r);
        Paint::Stroke(cr, disc, 4, kWhite);
        // After the disc and before the gloss, so the shine passes over the symbol too.
        symbol(cr, c, r);
        Paint::Gloss(cr, disc, c, c - r * 0.5, r * 0.7, r * 0.38, 0.5);
    });
}

// The points are fractions of the disc's radius, so the mark scales with the button, but the line
// width is in pixels and is chosen by the caller. The path is stroked twice: the wider ink pass
// leaves a 3 px half-clear edge round the white.
void CheckSymbol(cairo_t* cr, double c, double r, double width) {
    auto check = [&](cairo_t* cc) {
        cairo_move_to(cc, c - 0.5 * r, c + 0.02 * r);
        cairo_line_to(cc, c - 0.12 * r, c + 0.4 * r);
        cairo_line_to(cc, c + 0.52 * r, c - 0.38 * r);
    };
    Paint::Stroke(cr, check, width + 6, kInk.WithAlpha(0.5));
    Paint::Stroke(cr, check, width, kWhite);
}

void CrossSymbol(cairo_t* cr, double c, double r, double width) {
    // Both bars belong to one path, so the half-clear edge is laid once and does not darken where
    // they cross.
    auto cross = [&](cairo_t* cc) {
        const double d = 0.38 * r;
        cairo_move_to(cc, c - d, c - d);
        cairo_line_to(cc, c + d, c + d);
        cairo_move_to(cc, c + d, c - d);
        cairo_line_to(cc, c - d, c + d);
    };
    Paint::Stroke(cr, cross, width + 6, kInk.WithAlpha(0.5));
    Paint::Stroke(cr, cross, width, kWhite);
}

void PlusSymbol(cairo_t* cr, double c, double r, double width) {
    auto plus = [&](cairo_t* cc) {
        const double d = 0.45 * r;
        cairo_move_to(cc, c - d, c);
        cairo_line_to(cc, c + d, c);
        cairo_move_to(cc, c, c - d);
        cairo_line_to(cc, c, c + d);
    };
    Paint::Stroke(cr, plus, width + 6, kInk.WithAlpha(0.5));
    Paint::Stroke(cr, plus, width, kWhite);
}

void PauseSymbol(cairo_t* cr, double c, double r) {
    // Bars centred 0.22 r either side of the middle and 0.24 r wide, which leaves 0.2 r between
    // them: 9.6 px for r = 48, of which the two edges take 3 px each.
    for (double dx : {-0.22 * r, 0.22 * r}) {
        auto bar = [&](cairo_t* cc) {
            Paint::RoundedRect(cc, c + dx - 0.12 * r, c - 0.4 * r, 0.24 * r, 0.8 * r, 0.08 * r);
        };
        Paint::Stroke(cr, bar, 6, kInk.WithAlpha(0.5));
        Paint::Fill(cr, bar, kWhite);
    }
}

ArtSprite CheckMark() {
    return ArtSprite::Drawn("check_mark", 84, 84, [](cairo_t* cr) {
        auto check = [](cairo_t* c) {
            cairo_move_to(c, 14, 44);
            cairo_line_to(c, 33, 64);
            cairo_line_to(c, 70, 18);
        };
        // Each narrower stroke leaves 3.5 px of the wider one visible on both sides: ink outside,
        // then white, then the green core.
        Paint::Stroke(cr, check, 24, kInk.WithAlpha(0.6));
        Paint::Stroke(cr, check, 17, kWhite);
        Paint::Stroke(cr, check, 10, Rgba::Hex(0x36c23e));
    });
}

ArtSprite Lock() {
    return ArtSprite::Drawn("lock", 84, 96, [](cairo_t* cr) {
        auto shackle = [](cairo_t* c) {
            // The upper half circle ends at the right, so the right leg continues from it; the
            // left leg starts afresh with its own move. Both run to y = 50, 6 px under the body's
            // top edge, and the body painted later hides their ends.
            cairo_arc(c, 42, 38, 20, kPi, 2 * kPi);
            cairo_line_to(c, 62, 50);
            cairo_move_to(c, 22, 38);
            cairo_line_to(c, 22, 50);
        };
        Paint::Stroke(cr, shackle, 14, kInk);
        Paint::Stroke(cr, shackle, 8, Rgba::Hex(0xc8d2de));
        auto body = [](cairo_t* c) { Paint::RoundedRect(c, 10, 44, 64, 46, 10); };
        Paint::SoftShadow(cr, body, 0, 2, 2, 0.35);
        Paint::Shaded(cr, body, Rgba::Hex(0xf5b51f), 42, 66, 30);
        Paint::Stroke(cr, body, 4, kInk);
        Paint::Fill(
            cr,
            [](cairo_t* c) {
                Paint::Circle(c, 42, 62, 7);
                Paint::RoundedRect(c, 38.5, 62, 7, 16, 3);
            },
            kInk);
    });
}

ArtSprite Exclamation() {
    return ArtSprite::Drawn("exclamation_mark", 64, 64, [](cairo_t* cr) {
        auto disc = [](cairo_t* c) { Paint::Circle(c, 32, 32, 27); };
        Paint::SoftShadow(cr, disc, 0, 2, 2, 0.35);
        Paint::Shaded(cr, disc, Rgba::Hex(0xec2f3b), 32, 32, 27);
        Paint::Stroke(cr, disc, 3.5, kWhite);
        Paint::Fill(
            cr,
            [](cairo_t* c) {
                Paint::RoundedRect(c, 27.5, 13, 9, 25, 4.5);
                Paint::Circle(c, 32, 47, 5);
            },
            kWhite);
    });
}

// A small fish silhouette facing right: the emblem on coins and team shields.
void FishEmblem(cairo_t* cr, double cx, double cy, double len, const Rgba& colour, const Rgba& eye) {
    // The measures are fractions of the length, so the emblem scales as a whole. The body's rear
    // reaches -0.28 and the tail's front -0.22; that overlap joins them. The drawn fish spans 0.94
    // of the length, about 41 px on the coin.
    Paint::Fill(
        cr,
        [&](cairo_t* c) {
            Paint::Ellipse(c, cx + 0.08 * len, cy, 0.36 * len, 0.24 * len);
            Paint::Polygon(c, {{cx - 0.22 * len, cy},
                               {cx - 0.5 * len, cy - 0.22 * len},
                               {cx - 0.44 * len, cy},
                               {cx - 0.5 * len, cy + 0.22 * len}});
        },
        colour);
    Paint::Fill(
        cr, [&](cairo_t* c) { Paint::Circle(c, cx + 0.26 * len, cy - 0.05 * len, 0.05 * len); }, eye);
}

ArtSprite Coin() {
    return ArtSprite::Drawn("currency_coins", 96, 96, [](cairo_t* cr) {
        const double c = 48, r = 40;
        auto disc = [&](cairo_t* cc) { Paint::Circle(cc, c, c, r); };
        Paint::SoftShadow(cr, disc, 0, 3, 3, 0.35);
        Paint::Shaded(cr, disc, Rgba::Hex(0xffbf1a), c, c, r);
        // A dark ring with a thin light one 1.5 px lower over it, which reads as a groove pressed
        // into the metal.
        Paint::Stroke(
            cr, [&](cairo_t* cc) { Paint::Circle(cc, c, c, r * 0.74); }, 4, Rgba::Hex(0xd48a0a));
        Paint::Stroke(
            cr, [&](cairo_t* cc) { Paint::Circle(cc, c, c + 1.5, r * 0.74); }, 2, Rgba::Hex(0xffe27a));
        FishEmblem(cr, c, c, r * 1.1, Rgba::Hex(0xd48a0a), Rgba::Hex(0xffe27a));
        Paint::Gloss(cr, disc, c - 4, c - r * 0.48, r * 0.62, r * 0.34, 0.6);
        Paint::Sparkle(cr, c - r * 0.5, c - r * 0.45, 8, 1);
    });
}

ArtSprite GemCurrency() {
    return ArtSprite::Drawn("currency_gems", 96, 96, [](cairo_t* cr) {
        const std::vector<Point> outline{{26, 18}, {70, 18}, {90, 40}, {48, 86}, {6, 40}};
        auto gem = [&](cairo_t* c) { Paint::RoundedPolygon(c, outline, 4); };
        Paint::SoftShadow(cr, gem, 0, 3, 3, 0.35);
        Paint::Shaded(cr, gem, Rgba::Hex(0xff4fae), 48, 46, 42);
        // The facets use the outline's sharp corners while the gem's are rounded, so without the
        // clip they would stick out. The line width and colour set below also end with the
        // restore.
        cairo_save(cr);
        cairo_new_path(cr);
        gem(cr);
        cairo_clip(cr);
        Paint::Fill(
            cr,
            [](cairo_t* c) {
                Paint::Polygon(c, {{26, 18}, {70, 18}, {62, 40}, {34, 40}});
            },
            Rgba{1, 1, 1, 0.3});
        cairo_set_line_width(cr, 2.5);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
        cairo_move_to(cr, 6, 40);
        cairo_line_to(cr, 90, 40);
        cairo_move_to(cr, 34, 40);
        cairo_line_to(cr, 48, 86);
        cairo_line_to(cr, 62, 40);
        cairo_move_to(cr, 26, 18);
        cairo_line_to(cr, 34, 40);
        cairo_move_to(cr, 70, 18);
        cairo_line_to(cr, 62, 40);
        cairo_stroke(cr);
        cairo_restore(cr);
        // Painted after the clip is lifted, so the rim keeps its outer half and covers the ends of
        // the facet lines.
        Paint::Stroke(cr, gem, 3, Rgba::Hex(0x9c1461));
        Paint::Sparkle(cr, 30, 26, 9, 1);
    });
}

ArtSprite LifeHeart() {
    return ArtSprite::Drawn("top_bar_life", 96, 96, [](cairo_t* cr) {
        auto heart = [](cairo_t* c) { Paint::Heart(c, 48, 50, 40); };
        Paint::Glossy(cr, heart, Rgba::Hex(0xff3d5e), 48, 50, 40);
        Paint::Stroke(cr, heart, 3.5, kWhite);
    });
}

// A team's shield with a fish on it.
ArtSprite TeamShield(const std::string& name, const Rgba& base) {
    return ArtSprite::Drawn(name, 112, 120, [base](cairo_t* cr) {
        auto shield = [](cairo_t* c) {
            // Mirrored about x = 56: each x on one side has its partner at 112 - x. A change to
            // one side needs the same on the other.
            cairo_move_to(c, 14, 16);
            cairo_curve_to(c, 40, 20, 72, 20, 98, 16);
            cairo_curve_to(c, 102, 58, 92, 90, 56, 112);
            cairo_curve_to(c, 20, 90, 10, 58, 14, 16);
            cairo_close_path(c);
        };
        Paint::SoftShadow(cr, shield, 0, 3, 3, 0.4);
        Paint::Shaded(cr, shield, base, 56, 58, 50);
        Paint::Stroke(cr, shield, 5, kWhite);
        FishEmblem(cr, 56, 58, 58, kWhite, base.Darker(0.3));
        Paint::Gloss(cr, shield, 56, 30, 36, 14, 0.5);
    });
}

// A cloud (the sync badge) with a symbol on it.
void Cloud(cairo_t* cr) {
    // Circle centres and radii run in parallel; the loop below counts to 5, so a new puff needs an
    // entry in both arrays and a higher count. The shapes fit a 112 x 96 canvas, the size both
    // sync sprites use.
    const Point puffs[] = {{36, 56}, {56, 40}, {78, 50}, {88, 64}, {24, 68}};
    const double radii[] = {20, 24, 20, 16, 14};
    auto all = [&](cairo_t* c) {
        for (int i = 0; i < 5; ++i) Paint::Circle(c, puffs[i].x, puffs[i].y, radii[i]);
        Paint::RoundedRect(c, 20, 56, 80, 26, 13);
    };
    // Each puff outlined first, then all filled: the fill covers the inner outlines.
    Paint::SoftShadow(cr, all, 0, 3, 3, 0.3);
    Paint::Stroke(cr, all, 8, kInk);
    Paint::Fill(cr, all, kWhite);
}

ArtSprite SyncConnecting() {
    return ArtSprite::Drawn("silhouette_connecting", 112, 96, [](cairo_t* cr) {
        Cloud(cr);
        const Rgba blue = Rgba::Hex(0x268af0);
        for (int k = 0; k < 2; ++k) {
            // Two arcs half a turn apart, each sweeping 0.72 pi or about 130 degrees. The 50
            // degrees left over, some 13 px along the circle, make room for the arrowhead, which
            // projects 7 px.
            const double a0 = kPi * k + 0.25, a1 = a0 + kPi * 0.72;
            Paint::Stroke(
                cr, [&](cairo_t* c) { cairo_arc(c, 58, 60, 15, a0, a1); }, 5, blue);
            const Point tip{58 + 15 * std::cos(a1), 60 + 15 * std::sin(a1)};
            // The direction of travel at the arc's end: the derivative of the point on the circle,
            // of length 1. Swapping its parts and negating one gives the sideways direction for
            // the arrowhead's 6 px half base.
            const Point dir{-std::sin(a1), std::cos(a1)};
            Paint::Fill(
                cr,
                [&](cairo_t* c) {
                    Paint::Polygon(c, {{tip.x + dir.x * 7, tip.y + dir.y * 7},
                                       {tip.x - dir.y * 6, tip.y + dir.x * 6},
                                       {tip.x + dir.y * 6, tip.y - dir.x * 6}});
                },
                blue);
        }
    });
}

ArtSprite SyncConnected() {
    return ArtSprite::Drawn("silhouette_connected", 112, 96, [](cairo_t* cr) {
        Cloud(cr);
        Paint::Stroke(
            cr,
            [](cairo_t* c) {
                cairo_move_to(c, 44, 60);
                cairo_line_to(c, 54, 70);
                cairo_line_to(c, 74, 48);
            },
            8, Rgba::Hex(0x36c23e));
    });
}

// A place badge: a scalloped medal in white and light grey, coloured by the sprite
// colour (gold, silver, bronze, then a colour by place).
ArtSprite PlaceBadge() {
    return ArtSprite::Drawn("place_badge", 96, 96, [](cairo_t* cr) {
        // The layers are given neutral greys and white, as a hue here would mix with the sprite
        // colour.
        auto medal = [](cairo_t* c) { Paint::RoundedPolygon(c, Paint::StarPoints(48, 47, 41, 35, 16, -90), 3); };
        Paint::SoftShadow(cr, medal, 0, 2, 3, 0.35);
        Paint::Shaded(cr, medal, Rgba{0.93, 0.93, 0.93, 1}, 48, 48, 42);
        Paint::Fill(
            cr, [](cairo_t* c) { Paint::Circle(c, 48, 48, 29); }, kWhite);
        Paint::Stroke(
            cr, [](cairo_t* c) { Paint::Circle(c, 48, 48, 29); }, 3, Rgba{0.7, 0.7, 0.7, 1});
    });
}

ArtSprite WhiteSquare() {
    return ArtSprite::Drawn("white", 8, 8,
                            [](cairo_t* cr) {
                                cairo_set_source_rgba(cr, 1, 1, 1, 1);
                                cairo_paint(cr);
                            })
        .EdgeToEdge();
}

// --- the reward wheel

ArtSprite WheelDisc() {
    return ArtSprite::Drawn("wheel_disc", 520, 520, [](cairo_t* cr) {
        const double c = 260, r = 250;
        // One colour per sector; the loops below run to 8, so the number of colours and the
        // divisors in the angles belong together.
        const Rgba sectors[] = {Rgba::Hex(0xffd21c), Rgba::Hex(0x2fb2f0), Rgba::Hex(0xff5a8a), Rgba::Hex(0x4fcf4a),
                                Rgba::Hex(0xff8a1c), Rgba::Hex(0xa24fe3), Rgba::Hex(0x1fd0c0), Rgba::Hex(0xea2d3a)};
        Paint::SoftShadow(
            cr, [&](cairo_t* cc) { Paint::Circle(cc, c, c, r); }, 0, 4, 5, 0.45);
        // Sector 0 is centred on the top, the others follow clockwise.
        for (int i = 0; i < 8; ++i) {
            // Angles grow clockwise because cairo's y points down. Sector 2, for example, runs
            // from -112.5 + 90 = -22.5 to 22.5 degrees and so is centred on the right.
            const double a0 = -kPi / 2 - kPi / 8 + i * kPi / 4, a1 = a0 + kPi / 4;
            // The gradient is centred on the wheel, not on the sector. Stop 0.7 lies at 40 + 0.7 *
            // 210 = 187 px; the slice ends at 232 px, before the darkest stop at 250.
            cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 40, c, c, r);
            sectors[i].Lighter(0.35).AddStop(g, 0);
            sectors[i].AddStop(g, 0.7);
            sectors[i].Darker(0.15).AddStop(g, 1);
            cairo_new_path(cr);
            cairo_move_to(cr, c, c);
            cairo_arc(cr, c, c, r - 18, a0, a1);
            cairo_close_path(cr);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
        // A loop of its own, after all the slices: within the first loop the next slice would
        // cover half of a line.
        for (int i = 0; i < 8; ++i) {
            const double a = -kPi / 2 - kPi / 8 + i * kPi / 4;
            Paint::Stroke(
                cr,
                [&](cairo_t* cc) {
                    cairo_move_to(cc, c, c);
                    cairo_line_to(cc, c + (r - 18) * std::cos(a), c + (r - 18) * std::sin(a));
                },
                5, kWhite);
        }
        // Covers 231 to 251 px from the centre and so overlaps the slices, which end at 232, by 1
        // px; no gap can show between them.
        Paint::Stroke(
            cr, [&](cairo_t* cc) { Paint::Circle(cc, c, c, r - 9); }, 20, Rgba::Hex(0x1d6796));
        Paint::Stroke(
            cr, [&](cairo_t* cc) { Paint::Circle(cc, c, c, r - 1.5); }, 3, Rgba::Hex(0x9fdcff));
        // Pegs on the rim at the sector borders: they lift the pointer.
        for (int i = 0; i < 8; ++i) {
            const double a = -kPi / 2 - kPi / 8 + i * kPi / 4;
            const double x = c + (r - 9) * std::cos(a), y = c + (r - 9) * std::sin(a);
            Paint::Shaded(
                cr, [&](cairo_t* cc) { Paint::Circle(cc, x, y, 7); }, Rgba::Hex(0xfff2c0), x, y, 7);
        }
    });
}

// The inner disc; white and light grey, so that its tint shows when the wheel rests.
ArtSprite WheelInner() {
    return ArtSprite::Drawn("wheel_inner", 176, 176, [](cairo_t* cr) {
        auto disc = [](cairo_t* c) { Paint::Circle(c, 88, 88, 80); };
        Paint::SoftShadow(cr, disc, 0, 3, 4, 0.4);
        Paint::Shaded(cr, disc, Rgba{0.95, 0.95, 0.95, 1}, 88, 88, 80);
        Paint::Stroke(cr, disc, 6, Rgba{0.75, 0.78, 0.82, 1});
        Paint::Gloss(cr, disc, 88, 50, 56, 30, 0.6);
    });
}

// The pointer above the wheel: a pin whose round head is the pivot it swings about.
ArtSprite WheelPointer() {
    return ArtSprite::Drawn("wheel_pointer", 84, 124,
                            [](cairo_t* cr) {
                                // From the tip up the left side, over the half circle of the head
                                // and down again, mirrored about x = 42. The head's centre (42,
                                // 42) also fixes the pivot, whose height is (124 - 42) / 124 =
                                // 0.66 from the bottom; move the two together.
                                auto pin = [](cairo_t* c) {
                                    cairo_move_to(c, 42, 116);
                                    cairo_curve_to(c, 30, 80, 12, 62, 12, 42);
                                    cairo_arc(c, 42, 42, 30, kPi, 2 * kPi);
                                    cairo_curve_to(c, 72, 62, 54, 80, 42, 116);
                                    cairo_close_path(c);
                                };
                                Paint::Glossy(cr, pin, Rgba::Hex(0xea2d3a), 42, 50, 34);
                                Paint::Stroke(cr, pin, 4, kWhite);
                                Paint::Shaded(
                                    cr, [](cairo_t* c) { Paint::Circle(c, 42, 42, 10); }, Rgba::Hex(0xffd21c), 42, 42,
                                    10);
                            })
        .Pivot(0.5, (124.0 - 42) / 124);
}

// Lamp `id` (1 ... 4) on or off.
ArtSprite WheelLight(int id, bool on) {
    static const Rgba colours[] = {Rgba::Hex(0xffe13a), Rgba::Hex(0xff5ab4), Rgba::Hex(0x5fe0ff), Rgba::Hex(0x7cf05a)};
    // The id must be 1 to 4, as it indexes the table after subtracting 1. The name joins the id
    // and the state, as in wheel_light1on.
    const Rgba base = colours[id - 1];
    return ArtSprite::Drawn("wheel_light" + std::to_string(id) + (on ? "on" : "off"), 44, 44, [base, on](cairo_t* cr) {
        auto bulb = [](cairo_t* c) { Paint::Circle(c, 22, 22, 15); };
        // The halo goes under the bulb and ends in the bulb's own colour at alpha 0, so it leaves
        // no edge.
        if (on) Paint::Glow(cr, 22, 22, 21, base.Lighter(0.5).WithAlpha(0.8), base.WithAlpha(0));
        Paint::Shaded(cr, bulb, on ? base.Lighter(0.25) : base.Darker(0.55), 22, 22, 15);
        Paint::Stroke(cr, bulb, 2.5, on ? kWhite : Rgba{0.2, 0.25, 0.3, 1});
        Paint::Gloss(cr, bulb, 22, 15, 9, 5, on ? 0.9 : 0.4);
    });
}

ArtSprite WheelLightGlow() {
    return ArtSprite::Drawn("wheel_light_glow", 80, 80, [](cairo_t* cr) {
        Paint::Glow(cr, 40, 40, 39, Rgba{1, 1, 0.9, 0.95}, Rgba{1, 1, 0.7, 0});
    });
}

// --- tutorials

// The pointing hand; its pivot is the fingertip.
ArtSprite TutorialHand() {
    // The pivot (54, 10) is the middle of the 24 px wide index finger, which starts at x = 42, and
    // 2 px below its upper end. Its height from the bottom is 144 / 154.
    return ArtSprite::Drawn("tutorial_hand", 124, 154,
                            [](cairo_t* cr) {
                                auto hand = [](cairo_t* c) {
                                    Paint::RoundedRect(c, 42, 8, 24, 80, 12);    // index finger
                                    Paint::RoundedRect(c, 30, 58, 72, 70, 22);   // palm
                                    Paint::RoundedRect(c, 64, 52, 20, 34, 10);   // middle finger
                                    Paint::RoundedRect(c, 80, 58, 19, 32, 9.5);  // ring finger
                                    Paint::Ellipse(c, 30, 86, 12, 22);           // thumb
                                    Paint::RoundedRect(c, 36, 118, 60, 20, 6);   // cuff
                                };
                                Paint::SoftShadow(cr, hand, 3, 4, 3, 0.35);
                                // The stroke outlines each part, even within the hand; the white
                                // fill then covers those inner lines and leaves 4 px outside.
                                Paint::Stroke(cr, hand, 8, Rgba::Hex(0x2b3a55));
                                Paint::Fill(cr, hand, kWhite);
                                // Repeats the cuff's rectangle from the silhouette, so both must
                                // be changed together.
                                Paint::Fill(
                                    cr, [](cairo_t* c) { Paint::RoundedRect(c, 36, 118, 60, 20, 6); },
                                    Rgba::Hex(0x4fb6ff));
                                // The fill has erased the borders between the fingers, so short
                                // creases put them back.
                                Paint::Stroke(
                                    cr,
                                    [](cairo_t* c) {
                                        cairo_move_to(c, 66, 66);
                                        cairo_line_to(c, 66, 80);
                                        cairo_move_to(c, 82, 70);
                                        cairo_line_to(c, 82, 84);
                                    },
                                    2.5, Rgba{0.55, 0.6, 0.7, 1});
                            })
        .Pivot(54.0 / 124, (154.0 - 10) / 154);
}

// A dark cover with a soft round hole in it: the circle highlight of a tutorial step.
ArtSprite TutorialCircle() {
    return ArtSprite::Drawn("tutorial_circle", 256, 256,
                            [](cairo_t* cr) {
                                // Clear inside radius 92, half dark at 105 and fully dark from
                                // 118. Past its last stop the gradient pads, so the corners, 181
                                // px from the middle, stay dark as well.
                                cairo_pattern_t* g = cairo_pattern_create_radial(128, 128, 92, 128, 128, 118);
                                cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0);
                                cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 1);
                                cairo_set_source(cr, g);
                                cairo_paint(cr);
                                cairo_pattern_destroy(g);
                            })
        .EdgeToEdge();
}

// The same with a rounded-rectangle hole, nine-sliced so the hole takes any size.
ArtSprite TutorialRect() {
    return ArtSprite::Drawn("tutorial_rect", 192, 192,
                            [](cairo_t* cr) {
                                cairo_set_source_rgba(cr, 0, 0, 0, 1);
                                cairo_paint(cr);
                                cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
                                // Nested holes of falling strength: a soft edge without a blur filter.
                                for (int i = 0; i < 8; ++i) {
                                    // The insets run from 40 to 61 px. Each hole takes 30 % of
                                    // what is left: one layer leaves 0.7, two leave 0.49, and
                                    // within all eight about 6 % remains.
                                    const double inset = 40 + i * 3;
                                    cairo_new_path(cr);
                                    Paint::RoundedRect(cr, inset, inset, 192 - 2 * inset, 192 - 2 * inset, 40);
                                    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
                                    cairo_fill(cr);
                                }
                            })
        .Border(72, 72, 72, 72)
        .EdgeToEdge();
}

}  // namespace

// A glossy button with a darker lip below it; w x h including the lip and a margin
// for the shadow.
void UiArt::ButtonBody(cairo_t* cr, double w, double h, const Rgba& base) {
    // Margins and lip come off the height first: 108 leaves fh = 87 and a radius of 40. When fh is
    // under 80 the radius drops to fh / 2, so low buttons get half-round ends. A height of 21 or
    // less leaves no face.
    const double m = 7, lipDepth = 7, fh = h - 2 * m - lipDepth, r = std::min(40.0, fh / 2);
    auto lip = [&](cairo_t* c) { Paint::RoundedRect(c, m, m + lipDepth, w - 2 * m, fh, r); };
    auto face = [&](cairo_t* c) { Paint::RoundedRect(c, m, m, w - 2 * m, fh, r); };
    Paint::SoftShadow(cr, lip, 0, 2, 3, 0.4);
    Paint::Fill(cr, lip, base.Darker(0.42));
    Paint::FillVertical(cr, face, m, m + fh, base.Lighter(0.3), base.Darker(0.05));
    Paint::Gloss(cr, face, w / 2, m + fh * 0.22, (w - 4 * m) / 2, fh * 0.28, 0.55);
    // Last, so the outline lies over the gloss and also parts the face from the lip.
    Paint::Stroke(cr, face, 4, base.Darker(0.5));
}

ArtCollection UiArt::Draw() {
    ArtCollection c;
    c.name = "ui";
    auto& s = c.sprites;
    s.push_back(Panel());
    s.push_back(PanelInner());
    s.push_back(Ribbon());
    s.push_back(Button("button_highlight", Rgba::Hex(0x4fcf3e)));
    s.push_back(Button("button_blue", Rgba::Hex(0x2f9bf0)));
    s.push_back(Button("button_orange", Rgba::Hex(0xff9a1f)));
    s.push_back(Button("button_disabled", Rgba::Hex(0x9aa6b2)));
    s.push_back(SquareButton("tournament_bot_button", Rgba::Hex(0xffb21f)));
    s.push_back(WheelOffButton());
    s.push_back(Row("item_odd", Rgba::Hex(0xe6f7ff), Rgba::Hex(0xc6e9f8), Rgba::Hex(0x5aa9d0)));
    s.push_back(Row("item_even", Rgba::Hex(0xc9ecfb), Rgba::Hex(0xa4daf2), Rgba::Hex(0x4b97c0)));
    s.push_back(Row("item_player", Rgba::Hex(0xfff4b8), Rgba::Hex(0xffd86a), Rgba::Hex(0xd08a10)));
    s.push_back(Tab());
    s.push_back(ProgressBg());
    s.push_back(ProgressFill());
    s.push_back(TimeBarEnd("game_bar_left", true));
    s.push_back(TimeBarMid());
    s.push_back(TimeBarEnd("game_bar_right", false));
    s.push_back(BarFrame("game_bar_frame", 128, 60, 32));
    s.push_back(BarGlow());
    s.push_back(BarFrame("booster_bar_frame", 96, 44, 24));
    s.push_back(BoosterBarFill());
    // These sprites are not used again here, so they are moved rather than copied.
    for (ArtSprite& h : HudArt::Draw()) s.push_back(std::move(h));
    // The wrapper supplies the line width the symbol needs beyond the callback's three arguments;
    // smaller buttons pass thinner lines.
    s.push_back(RoundButton("button_ok", 112, Rgba::Hex(0x45c93a),
                            [](cairo_t* cr, double c, double r) { CheckSymbol(cr, c, r, 12); }));
    s.push_back(RoundButton("button_cancel", 112, Rgba::Hex(0xea2d3a),
                            [](cairo_t* cr, double c, double r) { CrossSymbol(cr, c, r, 12); }));
    s.push_back(RoundButton("button_close", 96, Rgba::Hex(0xea2d3a),
                            [](cairo_t* cr, double c, double r) { CrossSymbol(cr, c, r, 10); }));
    s.push_back(RoundButton("button_plus", 72, Rgba::Hex(0x45c93a),
                            [](cairo_t* cr, double c, double r) { PlusSymbol(cr, c, r, 8); }));
    s.push_back(RoundButton("button_pause", 112, Rgba::Hex(0x2f9bf0), PauseSymbol));
    s.push_back(CheckMark());
    s.push_back(Lock());
    s.push_back(Exclamation());
    s.push_back(Coin());
    s.push_back(GemCurrency());
    s.push_back(LifeHeart());
    s.push_back(TeamShield("bottom_team_battle_red", Rgba::Hex(0xea2d3a)));
    s.push_back(TeamShield("bottom_team_battle_blue", Rgba::Hex(0x268af0)));
    s.push_back(SyncConnecting());
    s.push_back(SyncConnected());
    s.push_back(PlaceBadge());
    s.push_back(WhiteSquare());
    s.push_back(WheelDisc());
    s.push_back(WheelInner());
    s.push_back(WheelPointer());
    for (int id = 1; id <= 4; ++id) {
        s.push_back(WheelLight(id, true));
        s.push_back(WheelLight(id, false));
    }
    s.push_back(WheelLightGlow());
    s.push_back(TutorialHand());
    s.push_back(TutorialCircle());
    s.push_back(TutorialRect());
    return c;
}

}  // namespace mz::artgen
