/*
 * Builds the "menus" collection: bars, counters, sliders, switches, round icons, logos and a
 * pointer, followed by the window and tutorial sprites drawn elsewhere. Each small function here
 * describes one sprite, or one family of sprites, as a canvas size and a callback that paints it
 * back to front with Paint. The round icons share a sequence: IconDisc lays the button face,
 * Symbol or direct painting adds the picture, and IconGloss goes last so its highlight lies over
 * both. Sprites meant to stretch carry borders matched to their rounded ends.
 */
#include "tools/artgen/MenuArt.h"

#include <cmath>
#include <string>
#include <vector>

#include "tools/artgen/Paint.h"
#include "tools/artgen/TutorialArt.h"
#include "tools/artgen/WindowArt.h"

namespace mz::artgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
const Rgba kWhite{1, 1, 1, 1};
const Rgba kInk = Rgba::Hex(0x123a63);  // the UI's dark outline colour

// --- bars and widgets

// The band of a menu bar across the screen: flat where it meets the screen's edge,
// rounded towards the screen, stretched sideways. `top` puts it along the top edge.
ArtSprite BarBand(const std::string& name, bool top) {
    constexpr int w = 256, h = 132;
    // The side borders of 48 hold the corners of radius 36. The border of 60 belongs to the
    // rounded side and changes place with `top`, just as the drawing is mirrored; the corners
    // begin 48 from that side of the canvas, so they fit inside it.
    return ArtSprite::Drawn(name, w, h,
                            [top](cairo_t* cr) {
                                // Everything below is written for the top bar. The bottom bar maps
                                // y to 132 - y, which also flips the gradient, so the darker end
                                // lies at the screen's edge in both.
                                if (!top) {
                                    cairo_translate(cr, 0, h);
                                    cairo_scale(cr, 1, -1);
                                }
                                auto band = [](cairo_t* c) {
                                    cairo_move_to(c, 0, 0);
                                    cairo_line_to(c, w, 0);
                                    cairo_line_to(c, w, h - 48);
                                    // Angles grow clockwise on screen because y points down. This
                                    // arc runs from the right side to the lower edge and the next
                                    // one from the lower edge to the left side. The band stops at
                                    // h - 12, leaving room for the dark line outside it.
                                    cairo_arc(c, w - 36, h - 48, 36, 0, kPi / 2);
                                    cairo_line_to(c, 36, h - 12);
                                    cairo_arc(c, 36, h - 48, 36, kPi / 2, kPi);
                                    cairo_close_path(c);
                                };
                                Paint::FillVertical(cr, band, 0, h - 12, Rgba::Hex(0x0d3463, 0.94),
                                                    Rgba::Hex(0x1d5f9c, 0.94));
                                // The light rim along the side that faces the screen.
                                Paint::Stroke(
                                    cr,
                                    [](cairo_t* c) {
                                        cairo_move_to(c, 0, h - 48);
                                        cairo_arc_negative(c, 36, h - 48, 34, kPi, kPi / 2);
                                        cairo_line_to(c, w - 36, h - 14);
                                        cairo_arc_negative(c, w - 36, h - 48, 34, kPi / 2, 0);
                                        cairo_line_to(c, w, h - 48);
                                    },
                                    4, Rgba::Hex(0x9fdcff));
                                Paint::Stroke(
                                    cr,
                                    [](cairo_t* c) {
                                        cairo_move_to(c, 0, h - 48);
                                        // The dark line follows the same course at radius 38, 2
                                        // pixels outside the band. Being 3 wide, it covers 0.5 to
                                        // 3.5 beyond the edge and leaves the light rim uncovered.
                                        cairo_arc_negative(c, 36, h - 48, 38, kPi, kPi / 2);
                                        cairo_line_to(c, w - 36, h - 10);
                                        cairo_arc_negative(c, w - 36, h - 48, 38, kPi / 2, 0);
                                        cairo_line_to(c, w, h - 48);
                                    },
                                    3, Rgba::Hex(0x06213f, 0.6));
                            })
        .Border(48, 48, top ? 0 : 60, top ? 60 : 0)
        .EdgeToEdge();
}

// A counter's pill in a bar: its icon overlaps the left end, the number sits inside.
ArtSprite CounterSlot() {
    return ArtSprite::Drawn("top_bar_slot", 160, 64,
                            [](cairo_t* cr) {
                                auto pill = [](cairo_t* c) { Paint::RoundedRect(c, 4, 6, 152, 52, 26); };
                                Paint::Fill(cr, pill, Rgba::Hex(0x061c36, 0.8));
                                // The shadow is the pill's own outline moved 4 down and clipped to
                                // the pill. Its upper line covers y = 7 to 13 and shows, while its
                                // lower line starts at 59, below the pill's end at 58, and is cut
                                // away.
                                cairo_save(cr);
                                cairo_new_path(cr);
                                pill(cr);
                                cairo_clip(cr);
                                // Inner shadow along the top: the slot is set into the bar.
                                Paint::Stroke(
                                    cr, [](cairo_t* c) { Paint::RoundedRect(c, 4, 10, 152, 52, 26); }, 6,
                                    Rgba{0, 0, 0, 0.35});
                                cairo_restore(cr);
                                // Drawn after the clip is lifted, since half of this line lies
                                // outside the pill.
                                Paint::Stroke(cr, pill, 3, Rgba::Hex(0x7fc6ee, 0.9));
                            })
        .Border(30, 30, 0, 0);
}

// The team-battle bars: a trough and the two teams' fills meeting at a marker.
ArtSprite TeamTrough() {
    return ArtSprite::Drawn("team_bar_bg", 96, 44,
                            [](cairo_t* cr) {
                                // The ends have radius 19, half the height of 38, and reach x = 3
                                // + 19 = 22, exactly the side border.
                                auto pill = [](cairo_t* c) { Paint::RoundedRect(c, 3, 3, 90, 38, 19); };
                                Paint::Fill(cr, pill, Rgba::Hex(0x061c36, 0.85));
                                Paint::Stroke(cr, pill, 4, Rgba::Hex(0xe6f6ff));
                            })
        .Border(22, 22, 0, 0);
}

// Shares the trough's 96 x 44 canvas, so both can be laid over each other without an offset. The
// trough's 4 pixel rim ends 5 from the canvas edge and this pill begins at 6, which leaves a thin
// dark gap between them.
ArtSprite TeamFill(const std::string& name, const Rgba& base) {
    return ArtSprite::Drawn(name, 96, 44,
                            [base](cairo_t* cr) {
                                auto pill = [](cairo_t* c) { Paint::RoundedRect(c, 6, 6, 84, 32, 16); };
                                Paint::FillVertical(cr, pill, 6, 38, base.Lighter(0.35), base.Darker(0.15));
                                Paint::Gloss(cr, pill, 48, 13, 36, 6, 0.55);
                            })
        .Border(20, 20, 0, 0);
}

ArtSprite TeamMarker() {
    return ArtSprite::Drawn("team_bar_marker", 48, 72, [](cairo_t* cr) {
        // The radius of 23 around x = 24 stays just inside the 48 pixel canvas, so the glow is not
        // cut off at the sides.
        Paint::Glow(cr, 24, 36, 23, Rgba::Hex(0xfffbe0, 0.9), Rgba::Hex(0xffd040, 0));
        auto bolt = [](cairo_t* c) {
            Paint::RoundedPolygon(c, {{28, 8}, {14, 38}, {23, 38}, {18, 64}, {34, 30}, {25, 30}, {31, 8}}, 2);
        };
        // Outline before fill, here and in the icons: the fill hides the inner half of the line,
        // so a width of 5 leaves a 2.5 pixel edge and the shape keeps its full size.
        Paint::Stroke(cr, bolt, 5, kInk);
        Paint::Fill(cr, bolt, Rgba::Hex(0xfff1a0));
    });
}

// The message ticker's band: dark in the middle, fading out at both ends; its alpha
// is set by the ticker.
ArtSprite TickerBand() {
    return ArtSprite::Drawn("ticker_band", 256, 72,
                            [](cairo_t* cr) {
                                cairo_pattern_t* along = cairo_pattern_create_linear(0, 0, 256, 0);
                                // The fades end at 0.35 * 256 = 90 and restart at 0.65 * 256 =
                                // 166. Both lie within the 96 pixel borders, so the stretched
                                // middle, 96 to 160, has one even colour. If the stops move, the
                                // borders must still contain the fades. The transparent ends keep
                                // the same colour values, so the fade changes opacity and not hue.
                                cairo_pattern_add_color_stop_rgba(along, 0, 0.02, 0.09, 0.18, 0);
                                cairo_pattern_add_color_stop_rgba(along, 0.35, 0.02, 0.09, 0.18, 1);
                                cairo_pattern_add_color_stop_rgba(along, 0.65, 0.02, 0.09, 0.18, 1);
                                cairo_pattern_add_color_stop_rgba(along, 1, 0.02, 0.09, 0.18, 0);
                                cairo_set_source(cr, along);
                                cairo_rectangle(cr, 0, 8, 256, 56);
                                cairo_fill(cr);
                                // Drops this function's own reference; the context holds another
                                // for as long as the pattern is its source.
                                cairo_pattern_destroy(along);
                                // Two hairlines with the same fade lie just inside the band, which
                                // spans y = 8 to 64: the lower one covers 62 to 64.
                                for (double y : {8.0, 62.0}) {
                                    cairo_pattern_t* line = cairo_pattern_create_linear(0, 0, 256, 0);
                                    cairo_pattern_add_color_stop_rgba(line, 0, 0.6, 0.86, 1, 0);
                                    cairo_pattern_add_color_stop_rgba(line, 0.35, 0.6, 0.86, 1, 0.9);
                                    cairo_pattern_add_color_stop_rgba(line, 0.65, 0.6, 0.86, 1, 0.9);
                                    cairo_pattern_add_color_stop_rgba(line, 1, 0.6, 0.86, 1, 0);
                                    cairo_set_source(cr, line);
                                    cairo_rectangle(cr, 0, y, 256, 2);
                                    cairo_fill(cr);
                                    cairo_pattern_destroy(line);
                                }
                            })
        .Border(96, 96, 0, 0)
        .EdgeToEdge();
}

ArtSprite SliderTrack() {
    return ArtSprite::Drawn("slider_track", 128, 36,
                            [](cairo_t* cr) {
                                // The round ends reach x = 4 + 12 = 16, within the border of 18.
                                auto pill = [](cairo_t* c) { Paint::RoundedRect(c, 4, 6, 120, 24, 12); };
                                Paint::Fill(cr, pill, Rgba::Hex(0x0c2b4d, 0.75));
                                Paint::Stroke(cr, pill, 3, Rgba::Hex(0x1d6796));
                            })
        .Border(18, 18, 0, 0);
}

ArtSprite SliderFill() {
    return ArtSprite::Drawn("slider_fill", 128, 36,
                            [](cairo_t* cr) {
                                // Inset 3 pixels from the track's pill on every side of the same
                                // canvas, so the track's rim, which reaches 1.5 inwards, stays
                                // visible around the fill. The ends reach 7 + 9 = 16, exactly the
                                // border.
                                auto pill = [](cairo_t* c) { Paint::RoundedRect(c, 7, 9, 114, 18, 9); };
                                Paint::FillVertical(cr, pill, 9, 27, Rgba::Hex(0x9ce8ff), Rgba::Hex(0x1f95d6));
                                Paint::Gloss(cr, pill, 64, 13, 52, 3.5, 0.6);
                            })
        .Border(16, 16, 0, 0);
}

ArtSprite SliderKnob() {
    return ArtSprite::Drawn("slider_knob", 72, 72, [](cairo_t* cr) {
        auto knob = [](cairo_t* c) { Paint::Circle(c, 36, 36, 26); };
        Paint::SoftShadow(cr, knob, 0, 3, 4, 0.45);
        Paint::Shaded(cr, knob, Rgba::Hex(0xffc22a), 36, 36, 26);
        Paint::Stroke(cr, knob, 4, kWhite);
        // A darker, half-transparent spot in the middle reads as a dimple. The gloss comes
        // afterwards and so lies over it.
        Paint::Fill(
            cr, [](cairo_t* c) { Paint::Circle(c, 36, 36, 9); }, Rgba::Hex(0xc98408, 0.55));
        Paint::Gloss(cr, knob, 36, 24, 16, 9, 0.6);
    });
}

// A switch: green with the knob right when on, grey with the knob left when off.
ArtSprite Switch(bool on) {
    // Both states use the same canvas and track, so swapping the sprites moves nothing but the
    // knob and the mark.
    return ArtSprite::Drawn(on ? "toggle_on" : "toggle_off", 136, 72, [on](cairo_t* cr) {
        auto track = [](cairo_t* c) { Paint::RoundedRect(c, 6, 8, 124, 56, 28); };
        const Rgba base = on ? Rgba::Hex(0x45c93a) : Rgba::Hex(0x8795a6);
        Paint::SoftShadow(cr, track, 0, 2, 3, 0.35);
        // Darker at the top and lighter at the bottom, the reverse of the raised fills above, so
        // the track looks sunken.
        Paint::FillVertical(cr, track, 8, 64, base.Darker(0.25), base.Lighter(0.15));
        Paint::Stroke(cr, track, 4, base.Darker(0.5));
        if (on) {
            Paint::Stroke(
                cr,
                [](cairo_t* c) {
                    cairo_move_to(c, 30, 37);
                    cairo_line_to(c, 38, 45);
                    cairo_line_to(c, 54, 27);
                },
                6, kWhite);
        } else {
            Paint::Stroke(
                cr, [](cairo_t* c) { Paint::Circle(c, 98, 36, 11); }, 5, Rgba{1, 1, 1, 0.85});
        }
        // The two positions mirror each other about the middle of the canvas (136 - 98 = 38). The
        // mark sits on the free side: the tick ends near x = 57 while the knob starts at 75, and
        // the ring starts near 85 while the knob ends at 61.
        const double kx = on ? 98 : 38;
        auto knob = [kx](cairo_t* c) { Paint::Circle(c, kx, 36, 23); };
        Paint::SoftShadow(cr, knob, 0, 2, 3, 0.4);
        Paint::Shaded(cr, knob, Rgba{0.97, 0.97, 0.97, 1}, kx, 36, 23);
        Paint::Stroke(cr, knob, 2.5, base.Darker(0.45));
        Paint::Gloss(cr, knob, kx, 26, 14, 8, 0.7);
    });
}

// Eight dots round a ring, fading behind the leading one; the badge turns it.
ArtSprite Spinner() {
    return ArtSprite::Drawn("badge_spinner", 72, 72, [](cairo_t* cr) {
        for (int i = 0; i < 8; ++i) {
            // Starts at the top and goes clockwise in steps of 45 degrees. The last dot, at the
            // upper left, is the leading one, so the fading tail fits a clockwise turn.
            const double a = -kPi / 2 + kPi / 4 * i, x = 36 + std::cos(a) * 25, y = 36 + std::sin(a) * 25;
            // Runs from 1/8 to 1 and drives size, colour and opacity together: the radius grows
            // from about 4.4 to 7.5 and the fill's alpha from about 0.43 to 1. The largest dot
            // with its outline reaches 34 from the centre, inside the 36 available.
            const double t = (i + 1) / 8.0;
            auto dot = [&](cairo_t* c) { Paint::Circle(c, x, y, 4 + 3.5 * t); };
            Paint::Stroke(cr, dot, 3, kInk.WithAlpha(0.35 + 0.55 * t));
            Paint::Fill(cr, dot, Rgba::Hex(0x5fd0ff).Mix(kWhite, t).WithAlpha(0.35 + 0.65 * t));
        }
    });
}

// --- icons, 96 x 96, each on its own round button face

void IconDisc(cairo_t* cr, const Rgba& base) {
    // The face with its rim covers 6 to 90 of the 96 pixels, which leaves the margin the shadow
    // needs.
    auto disc = [](cairo_t* c) { Paint::Circle(c, 48, 48, 40); };
    Paint::SoftShadow(cr, disc, 0, 3, 3, 0.4);
    Paint::Shaded(cr, disc, base, 48, 48, 40);
    Paint::Stroke(cr, disc, 4, kWhite);
}

void IconGloss(cairo_t* cr) {
    Paint::Gloss(
        cr, [](cairo_t* c) { Paint::Circle(c, 48, 48, 40); }, 48, 28, 28, 15, 0.45);
}

// A white symbol with a soft dark edge, as on the round buttons.
void Symbol(cairo_t* cr, const Paint::PathFn& shape, bool stroke, double width = 0) {
    // For open lines the dark pass is 5 wider than the white one, so a width of 5 gets a 10 pixel
    // line underneath and shows 2.5 of edge on both sides. Filled shapes ignore `width` and get
    // the same 2.5 from a line half hidden by the fill.
    if (stroke) {
        Paint::Stroke(cr, shape, width + 5, kInk.WithAlpha(0.5));
        Paint::Stroke(cr, shape, width, kWhite);
    } else {
        Paint::Stroke(cr, shape, 5, kInk.WithAlpha(0.5));
        Paint::Fill(cr, shape, kWhite);
    }
}

ArtSprite SettingsIcon() {
    return ArtSprite::Drawn("icon_settings", 96, 96, [](cairo_t* cr) {
        IconDisc(cr, Rgba::Hex(0x2f9bf0));
        auto gear = [](cairo_t* c) {
            std::vector<Point> pts;
            for (int i = 0; i < 8; ++i) {
                const double a = kPi / 4 * i;
                // Each tooth takes two points at radius 27 and the gap after it two at radius 20.
                // The gap ends at 0.58 and the next tooth starts at 0.785 - 0.2 = 0.585, which
                // makes a nearly straight flank. The angles keep increasing, so the 32 points form
                // an outline that does not cross itself.
                for (double d : {-0.2, 0.2}) pts.push_back({48 + std::cos(a + d) * 27, 48 + std::sin(a + d) * 27});
                for (double d : {0.27, 0.58}) pts.push_back({48 + std::cos(a + d) * 20, 48 + std::sin(a + d) * 20});
            }
            Paint::RoundedPolygon(c, pts, 1.5);
            Paint::Circle(c, 48, 48, 8);
        };
        // Even-odd filling turns the inner circle into a hole that shows the disc, whichever way
        // the two outlines run. The rule stays set on the context, so it is put back before the
        // gloss.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        Symbol(cr, gear, false);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        IconGloss(cr);
    });
}

// The part that the on and off icons have in common; it ends at x = 48 and leaves the right half
// for waves or a cross.
void Speaker(cairo_t* cr) {
    Symbol(
        cr,
        [](cairo_t* c) {
            Paint::RoundedPolygon(c, {{24, 40}, {34, 40}, {48, 28}, {48, 68}, {34, 56}, {24, 56}}, 2);
        },
        false);
}

ArtSprite SoundIcon(bool on) {
    return ArtSprite::Drawn(on ? "icon_sound_on" : "icon_sound_off", 96, 96, [on](cairo_t* cr) {
        IconDisc(cr, on ? Rgba::Hex(0x2f9bf0) : Rgba::Hex(0x8795a6));
        Speaker(cr);
        if (on) {
            Symbol(
                cr,
                [](cairo_t* c) {
                    // A new sub-path before each arc, because cairo_arc otherwise draws a line
                    // from the current point to the arc's start and would join the two waves. The
                    // angles lie evenly around 0, so the waves open to the right.
                    cairo_new_sub_path(c);
                    cairo_arc(c, 50, 48, 12, -0.9, 0.9);
                    cairo_new_sub_path(c);
                    cairo_arc(c, 50, 48, 22, -0.85, 0.85);
                },
                true, 5);
        } else {
            Symbol(
                cr,
                [](cairo_t* c) {
                    cairo_move_to(c, 56, 38);
                    cairo_line_to(c, 74, 58);
                    cairo_move_to(c, 74, 38);
                    cairo_line_to(c, 56, 58);
                },
                true, 6);
        }
        IconGloss(cr);
    });
}

ArtSprite SupportIcon() {
    return ArtSprite::Drawn("icon_support", 96, 96, [](cairo_t* cr) {
        IconDisc(cr, Rgba::Hex(0x1fb5a8));
        auto bubble = [](cairo_t* c) {
            // The tail's upper corners lie inside the rounded box, whose lower edge is at y = 62,
            // so bubble and tail join without a gap.
            Paint::RoundedRect(c, 22, 24, 52, 38, 14);
            Paint::Polygon(c, {{32, 58}, {30, 74}, {46, 60}});
        };
        Symbol(cr, bubble, false);
        // The question mark, in the disc's colour on the white bubble.
        Paint::Stroke(
            cr,
            [](cairo_t* c) {
                // The hook starts at the left, passes over the top and stops 54 degrees below the
                // right-hand side, near (52, 43). The line then leads back to the middle at y =
                // 49, and the dot below completes the mark.
                cairo_arc(c, 48, 37, 7, kPi, 2.3 * kPi);
                cairo_line_to(c, 48, 49);
            },
            5, Rgba::Hex(0x12756c));
        Paint::Fill(
            cr, [](cairo_t* c) { Paint::Circle(c, 48, 56, 3.2); }, Rgba::Hex(0x12756c));
        IconGloss(cr);
    });
}

ArtSprite AchievementsIcon() {
    return ArtSprite::Drawn("icon_achievements", 96, 96, [](cairo_t* cr) {
        IconDisc(cr, Rgba::Hex(0xa24fe3));
        auto cup = [](cairo_t* c) {
            // The outline is symmetric about x = 48: down the right side of the bowl, round the
            // stem and foot, and back up the left with mirrored control points. A change on one
            // side needs its counterpart on the other.
            cairo_move_to(c, 30, 24);
            cairo_line_to(c, 66, 24);
            cairo_curve_to(c, 66, 44, 60, 54, 52, 56);
            cairo_line_to(c, 52, 64);
            cairo_line_to(c, 60, 64);
            cairo_line_to(c, 62, 72);
            cairo_line_to(c, 34, 72);
            cairo_line_to(c, 36, 64);
            cairo_line_to(c, 44, 64);
            cairo_line_to(c, 44, 56);
            cairo_curve_to(c, 36, 54, 30, 44, 30, 24);
            cairo_close_path(c);
        };
        // Two half circles bulging outwards from the cup's sides. The right one runs anticlockwise
        // from bottom to top, since cairo_arc would pass through the left and bulge into the cup.
        auto handles = [](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_arc(c, 30, 34, 8, 0.5 * kPi, 1.5 * kPi);
            cairo_new_sub_path(c);
            cairo_arc_negative(c, 66, 34, 8, 0.5 * kPi, -0.5 * kPi);
        };
        // The handles come before the cup, so its outline and body cover their inner ends.
        Paint::Stroke(cr, handles, 9, kInk.WithAlpha(0.5));
        Paint::Stroke(cr, handles, 4.5, Rgba::Hex(0xffd23a));
        Paint::Stroke(cr, cup, 5, kInk.WithAlpha(0.5));
        Paint::Shaded(cr, cup, Rgba::Hex(0xffc81f), 48, 44, 22);
        Paint::Fill(
            cr, [](cairo_t* c) { Paint::RoundedPolygon(c, Paint::StarPoints(48, 38, 8, 3.6, 5, -90), 1); },
            Rgba::Hex(0xfff6c0));
        IconGloss(cr);
    });
}

ArtSprite LeaderboardsIcon() {
    return ArtSprite::Drawn("icon_leaderboards", 96, 96, [](cairo_t* cr) {
        IconDisc(cr, Rgba::Hex(0xff9a1f));
        // The steps are 20 wide but only 16 apart, so neighbours overlap by 4 and a later one
        // covers its predecessor's edge. All stand on y = 72, with heights 72 - top of 26, 42 and
        // 18, which makes a podium with the highest step in the middle under the star.
        const struct {
            double x, top;
            Rgba colour;
        } steps[] = {{22, 46, Rgba::Hex(0xd8dee6)}, {38, 30, Rgba::Hex(0xffd23a)}, {54, 54, Rgba::Hex(0xefa965)}};
        for (const auto& s : steps) {
            auto block = [&](cairo_t* c) { Paint::RoundedRect(c, s.x, s.top, 20, 72 - s.top, 3); };
            Paint::Stroke(cr, block, 5, kInk.WithAlpha(0.5));
            Paint::Shaded(cr, block, s.colour, s.x + 10, (s.top + 72) / 2, 16);
        }
        Paint::Fill(
            cr, [](cairo_t* c) { Paint::RoundedPolygon(c, Paint::StarPoints(48, 20, 8, 3.6, 5, -90), 1); }, kWhite);
        IconGloss(cr);
    });
}

ArtSprite GiftIcon() {
    // Has no round face and a canvas of 104, unlike the 96 pixel icons. The layers run bows, box,
    // lid, ribbon, knot, so each hides the joins of the ones below.
    return ArtSprite::Drawn("icon_gift", 104, 104, [](cairo_t* cr) {
        auto box = [](cairo_t* c) { Paint::RoundedRect(c, 18, 44, 68, 50, 6); };
        auto lid = [](cairo_t* c) { Paint::RoundedRect(c, 12, 32, 80, 18, 6); };
        auto bows = [](cairo_t* c) {
            Paint::Ellipse(c, 38, 24, 14, 9);
            Paint::Ellipse(c, 66, 24, 14, 9);
        };
        Paint::SoftShadow(cr, box, 0, 3, 4, 0.4);
        Paint::Stroke(cr, bows, 5, kInk);
        Paint::Shaded(cr, bows, Rgba::Hex(0xffd23a), 52, 24, 20);
        // Box and lid are shaded about the same centre and radius, so the light runs on from one
        // to the other. The lid comes second, and its outline falls across the top of the box.
        for (const auto& part : {Paint::PathFn(box), Paint::PathFn(lid)}) {
            Paint::Stroke(cr, part, 5, kInk);
            Paint::Shaded(cr, part, Rgba::Hex(0xea2d3a), 52, 60, 40);
        }
        // Runs from the lid's top at 32 to the box's bottom at 94, centred on x = 52. It has no
        // outline of its own, so its edges must stay within the box.
        auto ribbon = [](cairo_t* c) { cairo_rectangle(c, 45, 32, 14, 62); };
        Paint::Shaded(cr, ribbon, Rgba::Hex(0xffd23a), 52, 60, 14);
        Paint::Fill(
            cr, [](cairo_t* c) { Paint::Circle(c, 52, 28, 7); }, Rgba::Hex(0xffb21f));
        Paint::Gloss(cr, lid, 40, 36, 24, 5, 0.5);
    });
}

// The bouncing arrow that points at what to tap; it points down, its pivot is the tip.
ArtSprite PointingArrow() {
    // The tip's corner is at y = 110 and the outline carries it a little further, so the pivot is
    // set at y = 112. The pivot's height counts from the bottom: (120 - 112) / 120 is about 0.067.
    // Moving the tip or changing the canvas height means changing this figure too.
    return ArtSprite::Drawn("arrow_pointer", 96, 120,
                            [](cairo_t* cr) {
                                auto arrow = [](cairo_t* c) {
                                    Paint::RoundedPolygon(
                                        c, {{34, 8}, {62, 8}, {62, 56}, {84, 56}, {48, 110}, {12, 56}, {34, 56}}, 5);
                                };
                                Paint::SoftShadow(cr, arrow, 2, 4, 4, 0.4);
                                Paint::Stroke(cr, arrow, 7, kInk);
                                Paint::Shaded(cr, arrow, Rgba::Hex(0xffb21f), 48, 50, 44);
                                Paint::SoftGloss(cr, arrow, 0.6);
                            })
        .Pivot(0.5, (120.0 - 112) / 120);
}

// --- logos: generic marks of our own, no company's.

// Two people, a talk bubble between them: "play with friends".
ArtSprite SocialLogo() {
    return ArtSprite::Drawn("logo_social", 96, 96, [](cairo_t* cr) {
        auto tile = [](cairo_t* c) { Paint::RoundedRect(c, 8, 8, 80, 80, 22); };
        Paint::SoftShadow(cr, tile, 0, 3, 3, 0.4);
        Paint::FillVertical(cr, tile, 8, 88, Rgba::Hex(0x3fd6b8), Rgba::Hex(0x12907e));
        Paint::Stroke(cr, tile, 4, kWhite);
        // Two heads and two bodies in a single path, mirrored about x = 48 where the bodies meet.
        // Symbol strokes them all before filling, so no dark edge is laid over a white part.
        auto people = [](cairo_t* c) {
            Paint::Circle(c, 34, 44, 9);
            Paint::RoundedRect(c, 20, 56, 28, 20, 10);
            Paint::Circle(c, 62, 44, 9);
            Paint::RoundedRect(c, 48, 56, 28, 20, 10);
        };
        Symbol(cr, people, false);
        Paint::Fill(
            cr,
            [](cairo_t* c) {
                // The tail starts 2 pixels inside the bubble, whose lower edge is at 31, and its
                // tip at y = 36 drops between the heads, which leave x = 43 to 53 free.
                Paint::RoundedRect(c, 38, 18, 20, 13, 6);
                Paint::Polygon(c, {{44, 29}, {48, 36}, {52, 29}});
            },
            Rgba::Hex(0xfff1a0));
        Paint::Gloss(cr, tile, 48, 22, 32, 10, 0.35);
    });
}

// A game pad: the games service's achievements and leaderboards.
ArtSprite GamesServiceLogo() {
    return ArtSprite::Drawn("logo_games_service", 96, 96, [](cairo_t* cr) {
        auto tile = [](cairo_t* c) { Paint::RoundedRect(c, 8, 8, 80, 80, 22); };
        Paint::SoftShadow(cr, tile, 0, 3, 3, 0.4);
        Paint::FillVertical(cr, tile, 8, 88, Rgba::Hex(0xffb45a), Rgba::Hex(0xe0661c));
        Paint::Stroke(cr, tile, 4, kWhite);
        auto pad = [](cairo_t* c) {
            cairo_new_sub_path(c);
            // Symmetric about x = 48: the control points on the right return on the left as 96 -
            // x, for example 82 and 14. The straight part at y = 56 is the underside between the
            // two grips.
            cairo_move_to(c, 28, 36);
            cairo_line_to(c, 68, 36);
            cairo_curve_to(c, 82, 36, 86, 62, 78, 66);
            cairo_curve_to(c, 72, 69, 66, 58, 60, 56);
            cairo_line_to(c, 36, 56);
            cairo_curve_to(c, 30, 58, 24, 69, 18, 66);
            cairo_curve_to(c, 10, 62, 14, 36, 28, 36);
            cairo_close_path(c);
        };
        Symbol(cr, pad, false);
        const Rgba mark = Rgba::Hex(0xc2521a);
        Paint::Fill(
            cr,
            [](cairo_t* c) {
                // Two bars of 12 x 4 and 4 x 12 share the centre (33, 45) and form the direction
                // cross. Both rectangles run the same way round, so the default winding rule fills
                // their overlap too.
                cairo_rectangle(c, 27, 43, 12, 4);
                cairo_rectangle(c, 31, 39, 4, 12);
            },
            mark);
        Paint::Fill(
            cr,
            [](cairo_t* c) {
                Paint::Circle(c, 62, 42, 3);
                Paint::Circle(c, 69, 48, 3);
            },
            mark);
        Paint::Gloss(cr, tile, 48, 22, 32, 10, 0.35);
    });
}

}  // namespace

// The sprites of this collection that are drawn here contain no text, so `font` is only passed on
// to WindowArt::Draw.
ArtCollection MenuArt::Draw(const Font& font) {
    ArtCollection c;
    c.name = "menus";
    auto& s = c.sprites;
    s.push_back(BarBand("top_bar_bg", true));
    s.push_back(BarBand("bottom_bar_bg", false));
    s.push_back(CounterSlot());
    s.push_back(TeamTrough());
    s.push_back(TeamFill("team_bar_red", Rgba::Hex(0xea2d3a)));
    s.push_back(TeamFill("team_bar_blue", Rgba::Hex(0x268af0)));
    s.push_back(TeamMarker());
    s.push_back(TickerBand());
    s.push_back(SliderTrack());
    s.push_back(SliderFill());
    s.push_back(SliderKnob());
    s.push_back(Switch(true));
    s.push_back(Switch(false));
    s.push_back(Spinner());
    s.push_back(SettingsIcon());
    s.push_back(SoundIcon(true));
    s.push_back(SoundIcon(false));
    s.push_back(SupportIcon());
    s.push_back(AchievementsIcon());
    s.push_back(LeaderboardsIcon());
    s.push_back(GiftIcon());
    s.push_back(PointingArrow());
    s.push_back(SocialLogo());
    s.push_back(GamesServiceLogo());
    // The sprites are moved out of the returned lists, which are not used again. They join the
    // same collection, so their names share one list with those above.
    for (ArtSprite& w : WindowArt::Draw(font)) s.push_back(std::move(w));
    for (ArtSprite& t : TutorialArt::Draw()) s.push_back(std::move(t));
    return c;
}

}  // namespace mz::artgen
