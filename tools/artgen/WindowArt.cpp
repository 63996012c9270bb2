#include "tools/artgen/WindowArt.h"

#include <cmath>
#include <string>
#include <vector>

#include "tools/artgen/CreatureArt.h"
#include "tools/artgen/Paint.h"
#include "tools/artgen/UiArt.h"

namespace mz::artgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
const Rgba kWhite{1, 1, 1, 1};
const Rgba kInk = Rgba::Hex(0x123a63);  // the UI's dark outline colour

// Rays round the level-up badge, turned slowly by the window: white, so the sprite
// colour tints them, fading out towards their tips.
ArtSprite LevelUpRays() {
    return ArtSprite::Drawn("levelup_rays", 512, 512, [](cairo_t* cr) {
        const double c = 256;
        cairo_pattern_t* fade = cairo_pattern_create_radial(c, c, 30, c, c, 250);
        cairo_pattern_add_color_stop_rgba(fade, 0, 1, 1, 1, 0.85);
        cairo_pattern_add_color_stop_rgba(fade, 0.55, 1, 1, 1, 0.35);
        cairo_pattern_add_color_stop_rgba(fade, 1, 1, 1, 1, 0);
        for (int i = 0; i < 16; ++i) {
            const double a = kPi / 8 * i, half = 0.085;
            cairo_new_path(cr);
            cairo_move_to(cr, c, c);
            cairo_arc(cr, c, c, 250, a - half, a + half);
            cairo_close_path(cr);
            cairo_set_source(cr, fade);
            cairo_fill(cr);
        }
        cairo_pattern_destroy(fade);
    });
}

// A gold medal with a ribbon; its light middle leaves room for the new level number.
ArtSprite LevelUpBadge() {
    return ArtSprite::Drawn("levelup_badge", 256, 272, [](cairo_t* cr) {
        const double cx = 128, cy = 118;
        for (int side : {-1, 1}) {
            auto tail = [side](cairo_t* c) {
                const double x = 128 + side * 38;
                Paint::Polygon(c, {{x - 26, 170}, {x + 26, 170}, {x + 26, 262}, {x, 240}, {x - 26, 262}});
            };
            Paint::SoftShadow(cr, tail, 0, 3, 3, 0.35);
            Paint::Stroke(cr, tail, 5, kInk);
            Paint::Shaded(cr, tail, side < 0 ? Rgba::Hex(0x268af0) : Rgba::Hex(0x1f7fd8), cx, 215, 60);
        }
        auto medal = [&](cairo_t* c) { Paint::RoundedPolygon(c, Paint::StarPoints(cx, cy, 108, 92, 20, -90), 4); };
        Paint::SoftShadow(cr, medal, 0, 4, 5, 0.45);
        Paint::Stroke(cr, medal, 6, kInk);
        Paint::Shaded(cr, medal, Rgba::Hex(0xffc21f), cx, cy, 104);
        auto face = [&](cairo_t* c) { Paint::Circle(c, cx, cy, 72); };
        Paint::Stroke(cr, face, 7, Rgba::Hex(0xc98408));
        Paint::FillVertical(cr, face, cy - 72, cy + 72, Rgba::Hex(0xfffbe6), Rgba::Hex(0xffe08a));
        Paint::Gloss(cr, medal, cx, cy - 62, 72, 30, 0.45);
        for (int i = 0; i < 3; ++i) {
            const double x = cx - 30 + 30 * i, y = i == 1 ? cy - 88 : cy - 82;
            Paint::Fill(
                cr, [&](cairo_t* c) { Paint::RoundedPolygon(c, Paint::StarPoints(x, y, 11, 5, 5, -90), 1.5); }, kWhite);
        }
    });
}

// The ladder row's "climbed" arrow, beside the number of places gained.
ArtSprite ArrowUp() {
    return ArtSprite::Drawn("arrow_up", 64, 80, [](cairo_t* cr) {
        auto arrow = [](cairo_t* c) {
            Paint::RoundedPolygon(c, {{32, 6}, {58, 38}, {42, 38}, {42, 72}, {22, 72}, {22, 38}, {6, 38}}, 4);
        };
        Paint::SoftShadow(cr, arrow, 0, 3, 3, 0.4);
        Paint::Stroke(cr, arrow, 6, kInk);
        Paint::Shaded(cr, arrow, Rgba::Hex(0x45c93a), 32, 40, 32);
        Paint::SoftGloss(cr, arrow, 0.6);
    });
}

// A captain's cap in a colour, over a creature's head at (cx, cy).
void CaptainCap(cairo_t* cr, double cx, double cy, double w, const Rgba& colour) {
    auto crown = [&](cairo_t* c) {
        cairo_move_to(c, cx - 0.5 * w, cy);
        cairo_curve_to(c, cx - 0.55 * w, cy - 0.55 * w, cx + 0.55 * w, cy - 0.55 * w, cx + 0.5 * w, cy);
        cairo_close_path(c);
    };
    auto peak = [&](cairo_t* c) { Paint::Ellipse(c, cx + 0.08 * w, cy, 0.58 * w, 0.1 * w); };
    Paint::Stroke(cr, crown, 5, kInk);
    Paint::Shaded(cr, crown, kWhite.Mix(colour, 0.1), cx, cy - 0.2 * w, 0.5 * w);
    Paint::Fill(
        cr, [&](cairo_t* c) { cairo_rectangle(c, cx - 0.5 * w, cy - 0.13 * w, w, 0.11 * w); }, colour);
    Paint::Stroke(cr, peak, 5, kInk);
    Paint::Shaded(cr, peak, kInk.Lighter(0.15), cx, cy, 0.5 * w);
    Paint::Fill(
        cr,
        [&](cairo_t* c) {
            Paint::RoundedPolygon(c, Paint::StarPoints(cx, cy - 0.27 * w, 0.1 * w, 0.045 * w, 5, -90), 1);
        },
        Rgba::Hex(0xffd23a));
}

// A team's mascot: a creature of the team's colour in a captain's cap.
ArtSprite Mascot(const std::string& name, int kind, const Rgba& colour, double capX, double capY, double capW) {
    return ArtSprite::Drawn(name, 272, 272, [=](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, 8, 24);
        cairo_scale(cr, 2, 2);
        CreatureArt::CreatureOf(cr, kind, colour, 0);
        cairo_restore(cr);
        CaptainCap(cr, capX, capY, capW, colour);
    });
}

// The wheel's host: a purple octopus in a top hat and bow tie.
ArtSprite WheelMascot() {
    return ArtSprite::Drawn("wheel_mascot", 272, 308, [](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, 8, 40);
        cairo_scale(cr, 2, 2);
        CreatureArt::CreatureOf(cr, 2, Rgba::Hex(0xa24fe3), 1);
        cairo_restore(cr);
        // Top hat.
        auto brim = [](cairo_t* c) { Paint::Ellipse(c, 136, 68, 62, 12); };
        auto crown = [](cairo_t* c) { Paint::RoundedRect(c, 96, 10, 80, 60, 8); };
        Paint::Stroke(cr, crown, 6, kInk);
        Paint::Shaded(cr, crown, Rgba::Hex(0x2b3a55), 136, 40, 44);
        Paint::Fill(
            cr, [](cairo_t* c) { cairo_rectangle(c, 96, 48, 80, 12); }, Rgba::Hex(0xea2d3a));
        Paint::Stroke(cr, brim, 6, kInk);
        Paint::Shaded(cr, brim, Rgba::Hex(0x2b3a55), 136, 68, 60);
        Paint::Gloss(cr, crown, 120, 22, 14, 10, 0.35);
        // Bow tie under the smile.
        auto bow = [](cairo_t* c) {
            Paint::RoundedPolygon(c, {{136, 214}, {108, 200}, {108, 228}}, 4);
            Paint::RoundedPolygon(c, {{136, 214}, {164, 200}, {164, 228}}, 4);
        };
        Paint::Stroke(cr, bow, 5, kInk);
        Paint::Shaded(cr, bow, Rgba::Hex(0xffc21f), 136, 214, 28);
        Paint::Fill(
            cr, [](cairo_t* c) { Paint::Circle(c, 136, 214, 7); }, Rgba::Hex(0xe09a10));
    });
}

// The mascot's speech: a rounded white bubble, its tail in the lower left corner (kept
// whole by the slicing).
ArtSprite SpeechBubble() {
    return ArtSprite::Drawn("speech_bubble", 200, 152,
                            [](cairo_t* cr) {
                                auto bubble = [](cairo_t* c) {
                                    cairo_new_sub_path(c);
                                    cairo_move_to(c, 40, 8);
                                    cairo_line_to(c, 160, 8);
                                    cairo_arc(c, 160, 40, 32, -kPi / 2, 0);
                                    cairo_line_to(c, 192, 82);
                                    cairo_arc(c, 160, 82, 32, 0, kPi / 2);
                                    cairo_line_to(c, 62, 114);
                                    cairo_curve_to(c, 50, 128, 34, 138, 14, 144);
                                    cairo_curve_to(c, 26, 132, 30, 122, 30, 110);
                                    cairo_arc(c, 40, 82, 32, kPi * 0.8, kPi);
                                    cairo_line_to(c, 8, 40);
                                    cairo_arc(c, 40, 40, 32, kPi, 1.5 * kPi);
                                    cairo_close_path(c);
                                };
                                Paint::SoftShadow(cr, bubble, 0, 3, 4, 0.4);
                                Paint::FillVertical(cr, bubble, 8, 114, kWhite, Rgba::Hex(0xe4f4fc));
                                Paint::Stroke(cr, bubble, 5, kInk);
                            })
        .Border(64, 48, 48, 64);
}

// An alarm clock: the icon of prizes in seconds.
ArtSprite TimeIcon() {
    return ArtSprite::Drawn("icon_time", 100, 104, [](cairo_t* cr) {
        const double cx = 50, cy = 56, r = 38;
        auto bells = [](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_arc(c, 24, 26, 13, kPi, 1.9 * kPi);
            cairo_close_path(c);
            cairo_new_sub_path(c);
            cairo_arc(c, 76, 26, 13, 1.1 * kPi, 2 * kPi);
            cairo_close_path(c);
        };
        auto legs = [](cairo_t* c) {
            cairo_move_to(c, 28, 86);
            cairo_line_to(c, 20, 98);
            cairo_move_to(c, 72, 86);
            cairo_line_to(c, 80, 98);
        };
        auto body = [&](cairo_t* c) { Paint::Circle(c, cx, cy, r); };
        Paint::SoftShadow(cr, body, 0, 3, 4, 0.4);
        Paint::Stroke(cr, legs, 9, kInk);
        Paint::Stroke(cr, legs, 4, Rgba::Hex(0xffc22a));
        Paint::Stroke(cr, bells, 5, kInk);
        Paint::Shaded(cr, bells, Rgba::Hex(0xffc22a), 50, 24, 30);
        Paint::Stroke(cr, body, 5, kInk);
        Paint::Shaded(cr, body, Rgba::Hex(0xea2d3a), cx, cy, r);
        auto face = [&](cairo_t* c) { Paint::Circle(c, cx, cy, r - 9); };
        Paint::FillVertical(cr, face, cy - r, cy + r, kWhite, Rgba::Hex(0xdbeef8));
        Paint::Stroke(
            cr,
            [&](cairo_t* c) {
                cairo_move_to(c, cx, cy - 20);
                cairo_line_to(c, cx, cy);
                cairo_line_to(c, cx + 14, cy + 8);
            },
            5, kInk);
        Paint::Fill(
            cr, [&](cairo_t* c) { Paint::Circle(c, cx, cy, 4); }, kInk);
        Paint::Gloss(cr, body, cx - 6, cy - r * 0.62, r * 0.55, r * 0.26, 0.55);
    });
}

// A star-burst tag lettered "Free!", for a power-up slot that costs nothing.
ArtSprite FreeBadge(const Font& font) {
    return ArtSprite::Drawn("badge_free", 168, 120, [&font](cairo_t* cr) {
        std::vector<Point> burst;
        for (int i = 0; i < 32; ++i) {
            const double a = kPi / 16 * i, k = i % 2 == 0 ? 1.0 : 0.86;
            burst.push_back(Point{84 + std::cos(a) * 74 * k, 60 + std::sin(a) * 50 * k});
        }
        auto tag = [&](cairo_t* c) { Paint::RoundedPolygon(c, burst, 2); };
        Paint::SoftShadow(cr, tag, 0, 3, 4, 0.4);
        Paint::Stroke(cr, tag, 5, kInk);
        Paint::Shaded(cr, tag, Rgba::Hex(0x45c93a), 84, 60, 70);
        Paint::Gloss(cr, tag, 84, 36, 56, 16, 0.4);
        Paint::Lettering(cr, font, "Free!", 84, 60, 40, kWhite, Rgba::Hex(0xfff1a0), kInk, 4);
    });
}

// The out-of-time window's frame bands across the screen's top and bottom: a warm
// band with a light rim towards the screen, stretched to the screen's width.
ArtSprite OutOfTimeFrame(const std::string& name, bool top) {
    constexpr int w = 128, h = 112;
    return ArtSprite::Drawn(name, w, h,
                            [top](cairo_t* cr) {
                                if (!top) {
                                    cairo_translate(cr, 0, h);
                                    cairo_scale(cr, 1, -1);
                                }
                                auto band = [](cairo_t* c) { cairo_rectangle(c, 0, 0, w, h - 24); };
                                Paint::FillVertical(cr, band, 0, h - 24, Rgba::Hex(0xb3202c), Rgba::Hex(0xff6a3a));
                                // Diagonal stripes of the warning band.
                                cairo_save(cr);
                                cairo_rectangle(cr, 0, 12, w, h - 48);
                                cairo_clip(cr);
                                for (int i = -2; i < 6; ++i) {
                                    const double x = i * 32;
                                    Paint::Fill(
                                        cr,
                                        [x](cairo_t* c) {
                                            Paint::Polygon(c, {{x, 12}, {x + 16, 12}, {x + 16 + 52, 64}, {x + 52, 64}});
                                        },
                                        Rgba{1, 0.85, 0.4, 0.35});
                                }
                                cairo_restore(cr);
                                Paint::Fill(
                                    cr, [](cairo_t* c) { cairo_rectangle(c, 0, h - 28, w, 6); }, Rgba::Hex(0xffe08a));
                                // A soft shadow cast on the screen below the band.
                                cairo_pattern_t* shade = cairo_pattern_create_linear(0, h - 22, 0, h);
                                cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0.4);
                                cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0);
                                cairo_set_source(cr, shade);
                                cairo_rectangle(cr, 0, h - 22, w, 22);
                                cairo_fill(cr);
                                cairo_pattern_destroy(shade);
                            })
        .Border(0, 0, top ? 0 : 0, 0)
        .EdgeToEdge();
}

// A neutral button for connecting a social account: no company's colours or mark.
ArtSprite SocialButton() {
    return ArtSprite::Drawn("button_social", 176, 108,
                            [](cairo_t* cr) { UiArt::ButtonBody(cr, 176, 108, Rgba::Hex(0x1fb5a8)); })
        .Border(52, 52, 46, 46);
}

// The start window's slot for one power-up: a light inset well.
ArtSprite PowerupSlot() {
    return ArtSprite::Drawn("powerup_slot", 152, 152, [](cairo_t* cr) {
        auto well = [](cairo_t* c) { Paint::RoundedRect(c, 8, 8, 136, 136, 34); };
        Paint::SoftShadow(cr, well, 0, 2, 3, 0.3);
        Paint::FillVertical(cr, well, 8, 144, Rgba::Hex(0xb6e0f4), Rgba::Hex(0xe6f6ff));
        cairo_save(cr);
        cairo_new_path(cr);
        well(cr);
        cairo_clip(cr);
        Paint::Stroke(
            cr, [](cairo_t* c) { Paint::RoundedRect(c, 8, 14, 136, 136, 34); }, 8, Rgba::Hex(0x1d6796, 0.3));
        cairo_restore(cr);
        Paint::Stroke(cr, well, 4, Rgba::Hex(0x1d6796));
    });
}

// The winner's wreath: two laurel branches under a small crown.
ArtSprite WinnerWreath() {
    return ArtSprite::Drawn("badge_winner", 136, 128, [](cairo_t* cr) {
        // Two branches rising from the bottom middle round the crown, the right one the
        // left one mirrored; leaves in pairs along each stem, pointing up it.
        const double cx = 68, cy = 66, r = 46;
        for (int side : {-1, 1}) {
            cairo_save(cr);
            if (side > 0) {
                cairo_translate(cr, 2 * cx, 0);
                cairo_scale(cr, -1, 1);
            }
            Paint::Stroke(
                cr, [&](cairo_t* c) { cairo_arc(c, cx, cy, r, 0.52 * kPi, 1.22 * kPi); }, 4, Rgba::Hex(0x2f8a2c));
            for (int i = 0; i < 6; ++i) {
                const double a = kPi * (0.6 + 0.12 * i);
                const double along = std::atan2(std::cos(a), -std::sin(a));  // the stem's direction, going up
                for (int k : {-1, 1}) {
                    const double x = cx + std::cos(a) * (r + k * 6), y = cy + std::sin(a) * (r + k * 6);
                    cairo_save(cr);
                    cairo_translate(cr, x, y);
                    cairo_rotate(cr, along + kPi / 2 + k * 0.45);
                    auto leaf = [](cairo_t* c) { Paint::Ellipse(c, 0, 0, 4.5, 10); };
                    Paint::Stroke(cr, leaf, 3, kInk);
                    Paint::Shaded(cr, leaf, Rgba::Hex(0x4fcf4a), 0, 0, 9);
                    cairo_restore(cr);
                }
            }
            cairo_restore(cr);
        }
        auto crown = [](cairo_t* c) {
            Paint::RoundedPolygon(c, {{40, 62}, {44, 26}, {56, 42}, {68, 20}, {80, 42}, {92, 26}, {96, 62}}, 3);
        };
        Paint::SoftShadow(cr, crown, 0, 3, 3, 0.4);
        Paint::Stroke(cr, crown, 5, kInk);
        Paint::Shaded(cr, crown, Rgba::Hex(0xffc21f), 68, 44, 30);
        for (const Point& p : {Point{44, 26}, Point{68, 20}, Point{92, 26}}) {
            Paint::Shaded(
                cr, [p](cairo_t* c) { Paint::Circle(c, p.x, p.y, 5); }, Rgba::Hex(0xea2d3a), p.x, p.y, 5);
        }
        Paint::SoftGloss(cr, crown, 0.5);
    });
}

// The results' medal in three layers over one pivot, so that the place's colour tints
// only the metal: the neck ribbon behind it ("medal_ribbon"), the metal in greys
// ("medal": yellow makes it gold, white silver, a light brown bronze) and the shine on
// top ("medal_shine": a gloss and twinkles, white, untinted).
constexpr double kMedalC = 110, kMedalR = 84;

ArtSprite MedalRibbon() {
    return ArtSprite::Drawn("medal_ribbon", 220, 220, [](cairo_t* cr) {
        for (int side : {-1, 1}) {
            auto strap = [side](cairo_t* c) {
                const double x = kMedalC + side * 20;
                Paint::Polygon(
                    c,
                    {{x - 22, kMedalC - 40}, {x + 22, kMedalC - 40}, {x + side * 58 + 24, 4}, {x + side * 58 - 24, 4}});
            };
            Paint::SoftShadow(cr, strap, 0, 3, 3, 0.3);
            Paint::Stroke(cr, strap, 5, kInk);
            Paint::Shaded(cr, strap, side < 0 ? Rgba::Hex(0xea2d3a) : Rgba::Hex(0xd42632), kMedalC, 40, 90);
            // A white stripe down the middle of each strap.
            auto stripe = [side](cairo_t* c) {
                const double x = kMedalC + side * 20;
                Paint::Polygon(
                    c, {{x - 6, kMedalC - 40}, {x + 6, kMedalC - 40}, {x + side * 58 + 6, 4}, {x + side * 58 - 6, 4}});
            };
            Paint::Fill(cr, stripe, Rgba{1, 1, 1, 0.85});
        }
    });
}

ArtSprite Medal() {
    return ArtSprite::Drawn("medal", 220, 220, [](cairo_t* cr) {
        const double c = kMedalC, r = kMedalR;
        auto disc = [&](cairo_t* cc) { Paint::Circle(cc, c, c, r); };
        Paint::SoftShadow(cr, disc, 0, 5, 5, 0.45);
        Paint::Stroke(cr, disc, 6, Rgba{0.28, 0.28, 0.28, 1});
        // The rim: light at the upper left, darker to the lower right, ridged.
        Paint::Shaded(cr, disc, Rgba{0.86, 0.86, 0.86, 1}, c, c, r);
        for (int i = 0; i < 48; ++i) {
            const double a = kPi / 24 * i;
            Paint::Stroke(
                cr,
                [&](cairo_t* cc) {
                    cairo_move_to(cc, c + std::cos(a) * (r - 14), c + std::sin(a) * (r - 14));
                    cairo_line_to(cc, c + std::cos(a) * (r - 3), c + std::sin(a) * (r - 3));
                },
                2, Rgba{0.55, 0.55, 0.55, 0.6});
        }
        // The face, sunk into the rim: dark edge at the top left, light at the lower right.
        auto face = [&](cairo_t* cc) { Paint::Circle(cc, c, c, r - 18); };
        Paint::Stroke(cr, face, 5, Rgba{0.5, 0.5, 0.5, 1});
        Paint::FillVertical(cr, face, c - r + 18, c + r - 18, Rgba{0.8, 0.8, 0.8, 1}, Rgba{1, 1, 1, 1});
        // An embossed star in the middle.
        auto star = [&](cairo_t* cc) { Paint::RoundedPolygon(cc, Paint::StarPoints(c, c + 2, 40, 17, 5, -90), 3); };
        cairo_save(cr);
        cairo_translate(cr, 3, 4);
        Paint::Fill(cr, star, Rgba{0.45, 0.45, 0.45, 0.8});
        cairo_restore(cr);
        Paint::Shaded(cr, star, Rgba{0.97, 0.97, 0.97, 1}, c, c, 40);
        Paint::Stroke(cr, star, 2.5, Rgba{0.6, 0.6, 0.6, 1});
    });
}

ArtSprite MedalShine() {
    return ArtSprite::Drawn("medal_shine", 220, 220, [](cairo_t* cr) {
        const double c = kMedalC, r = kMedalR;
        Paint::Gloss(
            cr, [&](cairo_t* cc) { Paint::Circle(cc, c, c, r - 4); }, c - 10, c - 48, 56, 26, 0.55);
        Paint::Sparkle(cr, c - 46, c - 40, 14, 0.95);
        Paint::Sparkle(cr, c + 52, c + 36, 9, 0.8);
    });
}

// The bottom bar's badge of a running team reward: a gold plate, the reward's icon on
// top (the XP star of a score bonus, a power-up's picture).
ArtSprite RewardPlate() {
    return ArtSprite::Drawn("reward_plate", 112, 112, [](cairo_t* cr) {
        const double c = 56;
        Paint::Glow(cr, c, c, 56, Rgba{1, 0.9, 0.4, 0.7}, Rgba{1, 0.9, 0.4, 0});
        auto disc = [&](cairo_t* cc) { Paint::Circle(cc, c, c, 44); };
        Paint::SoftShadow(cr, disc, 0, 3, 3, 0.4);
        Paint::Stroke(cr, disc, 8, kInk);
        Paint::Shaded(cr, disc, Rgba::Hex(0xffc21f), c, c, 44);
        auto face = [&](cairo_t* cc) { Paint::Circle(cc, c, c, 34); };
        Paint::FillVertical(cr, face, c - 34, c + 34, Rgba::Hex(0xfffbe6), Rgba::Hex(0xffe08a));
        Paint::Stroke(cr, face, 3, Rgba::Hex(0xc98408));
    });
}

}  // namespace

std::vector<ArtSprite> WindowArt::Draw(const Font& font) {
    std::vector<ArtSprite> out;
    out.push_back(LevelUpRays());
    out.push_back(LevelUpBadge());
    out.push_back(ArrowUp());
    out.push_back(Mascot("mascot_red", 3, Rgba::Hex(0xea2d3a), 136, 92, 96));
    out.push_back(Mascot("mascot_blue", 5, Rgba::Hex(0x268af0), 196, 118, 78));
    out.push_back(WheelMascot());
    out.push_back(SpeechBubble());
    out.push_back(TimeIcon());
    out.push_back(FreeBadge(font));
    out.push_back(OutOfTimeFrame("out_of_time_frame_top", true));
    out.push_back(OutOfTimeFrame("out_of_time_frame_bottom", false));
    out.push_back(SocialButton());
    out.push_back(PowerupSlot());
    out.push_back(WinnerWreath());
    out.push_back(MedalRibbon());
    out.push_back(Medal());
    out.push_back(MedalShine());
    out.push_back(RewardPlate());
    return out;
}

}  // namespace mz::artgen
