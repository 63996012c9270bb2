/*
 * Draws the effect and particle textures with Cairo: glows, sparks, fire, streaks, a bolt tile and
 * a screen frame. Most are white or grey shapes whose alpha carries the form, while fire and
 * lightning bring their own colours. Draw returns the effect sprites and Particles a separate set
 * of 64 px pictures, each with a flag for additive blending. The fire drawing takes a centre and
 * radius, so both sets share it; other shapes are repeated with scaled coordinates. Gradient
 * patterns made here are destroyed after use by the function that created them.
 */
#include "tools/artgen/EffectArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tools/artgen/Paint.h"

namespace mz::artgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
const Rgba kWhite{1, 1, 1, 1};
// White with zero alpha, not transparent black, so a fade from white to this changes only the
// alpha and its rim does not turn grey.
const Rgba kClear{1, 1, 1, 0};

ArtSprite SoftGlow() {
    // Radius 31 in a 64 px tile leaves one clear pixel on every side, so the glow isn't cut off at
    // the edge.
    return ArtSprite::Drawn("fx_glow", 64, 64, [](cairo_t* cr) { Paint::Glow(cr, 32, 32, 31, kWhite, kClear); });
}

ArtSprite Spark() {
    return ArtSprite::Drawn("fx_spark", 48, 48, [](cairo_t* cr) {
        Paint::Glow(cr, 24, 24, 14, Rgba{1, 1, 1, 0.6}, kClear);
        Paint::Sparkle(cr, 24, 24, 22, 1);
    });
}

ArtSprite Star() {
    return ArtSprite::Drawn("fx_star", 48, 48, [](cairo_t* cr) {
        Paint::Fill(
            cr, [](cairo_t* c) { Paint::RoundedPolygon(c, Paint::StarPoints(24, 25, 22, 10, 5, -90), 2.5); }, kWhite);
    });
}

ArtSprite Ring() {
    return ArtSprite::Drawn("fx_ring", 128, 128, [](cairo_t* cr) {
        // A band whose alpha rises to the outer edge and drops sharply there.
        cairo_pattern_t* g = cairo_pattern_create_radial(64, 64, 30, 64, 64, 62);
        // The stops run from radius 30 to 62, so 0.75 is radius 54 and 0.9 about 59. A gradient's
        // first colour also fills the area inside its inner circle, so this transparent stop is
        // what keeps the middle of the ring empty.
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(g, 0.75, 1, 1, 1, 0.55);
        cairo_pattern_add_color_stop_rgba(g, 0.9, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
        cairo_new_path(cr);
        Paint::Circle(cr, 64, 64, 62);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    });
}

ArtSprite Smoke() {
    return ArtSprite::Drawn("fx_smoke", 96, 96, [](cairo_t* cr) {
        // The puffs overlap off centre, which makes the lumpy outline. Their alphas add up towards
        // the middle but can't exceed 1 - 0.55^5 = 0.95. The furthest reaches 62 + 30 = 92, still
        // inside the tile.
        const Point puffs[] = {{48, 52}, {34, 44}, {60, 38}, {62, 58}, {38, 60}};
        for (const Point& p : puffs) Paint::Glow(cr, p.x, p.y, 30, Rgba{1, 1, 1, 0.45}, kClear);
    });
}

ArtSprite Bubble() {
    return ArtSprite::Drawn("fx_bubble", 48, 48, [](cairo_t* cr) {
        auto disc = [](cairo_t* c) { Paint::Circle(c, 24, 24, 20); };
        Paint::Fill(cr, disc, Rgba{1, 1, 1, 0.12});
        Paint::Stroke(cr, disc, 2.5, Rgba{1, 1, 1, 0.85});
        // Angles from 1.1 to 1.45 pi lie at the upper left, as y grows downwards, so this arc
        // reads as a reflection inside the rim.
        Paint::Stroke(
            cr, [](cairo_t* c) { cairo_arc(c, 24, 24, 14, kPi * 1.1, kPi * 1.45); }, 3, kWhite);
    });
}

ArtSprite Shard() {
    return ArtSprite::Drawn("fx_shard", 32, 32, [](cairo_t* cr) {
        Paint::Fill(
            cr,
            [](cairo_t* c) {
                Paint::Polygon(c, {{16, 2}, {25, 14}, {16, 30}, {7, 16}});
            },
            kWhite);
        // One facet is 80% grey, so the shard keeps two tones when a tint is multiplied in.
        Paint::Fill(
            cr,
            [](cairo_t* c) {
                Paint::Polygon(c, {{16, 2}, {25, 14}, {16, 16}});
            },
            Rgba{0.8, 0.8, 0.8, 1});
    });
}

// A ball of fire seen head on (it flies in any direction, unturned): a white-hot core
// in a ragged corona of flame.
void FireballDrawing(cairo_t* cr, double c, double r) {
    // The wide glow goes first, so the flames and the core are painted over it.
    Paint::Glow(cr, c, c, r, Rgba::Hex(0xff8a1a, 0.8), Rgba::Hex(0xff2a00, 0));
    // Tongues of flame round the core, of uneven length.
    const double lengths[] = {1.0, 0.78, 0.92, 0.7, 0.96, 0.82, 0.74, 0.9, 0.8, 0.98, 0.72, 0.86};
    std::vector<Point> corona;
    for (int i = 0; i < 24; ++i) {
        // Even points are flame tips with a length from the table, odd ones notches at half the
        // radius, 15 degrees apart. The shortest tip, 0.78 x 0.7 = 0.55, still reaches beyond the
        // notches; a factor below 0.65 would turn that tongue into a dent. The table needs one
        // entry for every two points.
        const double a = kPi / 12 * i, k = i % 2 == 0 ? 0.78 * lengths[i / 2] : 0.5;
        corona.push_back(Point{c + std::cos(a) * r * k, c + std::sin(a) * r * k});
    }
    // The gradient ends at 0.8 r, just past the longest tongue at 0.78 r, so long tips are almost
    // faded out while the notches at 0.5 r are still strong orange.
    cairo_pattern_t* fire = cairo_pattern_create_radial(c, c, 0, c, c, 0.8 * r);
    Rgba::Hex(0xfff6c8).AddStop(fire, 0);
    Rgba::Hex(0xffc93a).AddStop(fire, 0.45);
    Rgba::Hex(0xff6a10, 0.85).AddStop(fire, 0.8);
    Rgba::Hex(0xff3000, 0).AddStop(fire, 1);
    // The path is built by hand here, so whatever path the context still holds must be cleared or
    // it would be filled too.
    cairo_new_path(cr);
    Paint::RoundedPolygon(cr, corona, 0.08 * r);
    cairo_set_source(cr, fire);
    cairo_fill(cr);
    cairo_pattern_destroy(fire);
    Paint::Glow(cr, c, c, 0.36 * r, kWhite, Rgba::Hex(0xfff0a0, 0));
}

ArtSprite Fireball() {
    // Radius 46 about the centre 48 leaves a 2 px margin.
    return ArtSprite::Drawn("fx_fireball", 96, 96, [](cairo_t* cr) { FireballDrawing(cr, 48, 46); });
}

// The burst of a bomb: a ragged star of fire round a white flash, with a few sparks.
void BlastDrawing(cairo_t* cr, double c, double r) {
    Paint::Glow(cr, c, c, r, Rgba::Hex(0xffb030, 0.7), Rgba::Hex(0xff4000, 0));
    const double lengths[] = {1.0, 0.72, 0.9, 0.8, 0.98, 0.7, 0.86, 0.76, 0.95, 0.74, 0.88, 0.82, 0.92, 0.7};
    // Must match the number of lengths, because the loop below reads one for each ray.
    const int n = 14;
    std::vector<Point> burst;
    for (int i = 0; i < 2 * n; ++i) {
        // Rays alternate with notches as in the fireball, but the notches are shallower in number
        // terms, 0.46 against a shortest ray of 0.86 x 0.7 = 0.60. The added 0.1 radian turns the
        // star, so no ray lies exactly on the horizontal axis.
        const double a = kPi / n * i + 0.1, k = i % 2 == 0 ? 0.86 * lengths[i / 2] : 0.46;
        burst.push_back(Point{c + std::cos(a) * r * k, c + std::sin(a) * r * k});
    }
    // The gradient ends exactly at the longest ray. The shortest stops at 0.7 of it, where the
    // fire is still nearly opaque, so short rays look cut and long ones fade.
    cairo_pattern_t* fire = cairo_pattern_create_radial(c, c, 0, c, c, 0.86 * r);
    kWhite.AddStop(fire, 0);
    Rgba::Hex(0xfff3a0).AddStop(fire, 0.3);
    Rgba::Hex(0xffa41f).AddStop(fire, 0.65);
    Rgba::Hex(0xff4a10, 0.9).AddStop(fire, 0.9);
    Rgba::Hex(0xff2000, 0.0).AddStop(fire, 1);
    cairo_new_path(cr);
    Paint::RoundedPolygon(cr, burst, 0.03 * r);
    cairo_set_source(cr, fire);
    cairo_fill(cr);
    cairo_pattern_destroy(fire);
    Paint::Glow(cr, c, c, 0.42 * r, kWhite, Rgba{1, 1, 0.85, 0});
    for (int i = 0; i < 6; ++i) {
        // The sparks sit 60 degrees apart at 0.72 r, among the ray tips, and are painted last so
        // the fire can't cover them.
        const double a = kPi / 3 * i + 0.5, d = 0.72 * r;
        Paint::Sparkle(cr, c + std::cos(a) * d, c + std::sin(a) * d, 0.09 * r, 0.9);
    }
}

ArtSprite Blast() {
    return ArtSprite::Drawn("fx_blast", 192, 192, [](cairo_t* cr) { BlastDrawing(cr, 96, 92); });
}

// The streak behind a flying piece: bright at its head (the right end, where the
// pivot is) and thinning to nothing behind; turned and stretched along the flight.
ArtSprite Trail() {
    return ArtSprite::Drawn("fx_trail", 160, 40,
                            [](cairo_t* cr) {
                                auto streak = [](cairo_t* c) {
                                    cairo_move_to(c, 4, 20);
                                    cairo_curve_to(c, 60, 16, 120, 6, 142, 6);
                                    // Half a circle of radius 14, from the top of the head to its
                                    // bottom; it joins the two long curves and makes the nose
                                    // round, with its furthest point at x = 156.
                                    cairo_arc(c, 142, 20, 14, -kPi / 2, kPi / 2);
                                    cairo_curve_to(c, 120, 34, 60, 24, 4, 20);
                                    cairo_close_path(c);
                                };
                                cairo_pattern_t* along = cairo_pattern_create_linear(4, 0, 156, 0);
                                // The alpha grows along the length only, slowly at first: 0.45 at
                                // x = 95, then up to 0.95 at the nose.
                                cairo_pattern_add_color_stop_rgba(along, 0, 1, 1, 1, 0);
                                cairo_pattern_add_color_stop_rgba(along, 0.6, 1, 1, 1, 0.45);
                                cairo_pattern_add_color_stop_rgba(along, 1, 1, 1, 1, 0.95);
                                cairo_new_path(cr);
                                streak(cr);
                                cairo_set_source(cr, along);
                                cairo_fill(cr);
                                cairo_pattern_destroy(along);
                                // Centred on the same point as the round head and the sprite's
                                // pivot, so the brightest spot lies where the sprite is placed and
                                // about which it turns.
                                Paint::Glow(cr, 142, 20, 14, kWhite, Rgba{1, 1, 1, 0});
                            })
        .Pivot(142.0 / 160, 0.5);
}

// A bolt across a tile whose both ends meet the tile's edges at mid-height, so tiles
// laid end to end make one unbroken bolt.
ArtSprite BoltTile() {
    return ArtSprite::Drawn("fx_bolt", 256, 64,
                            [](cairo_t* cr) {
                                // An uneven zig-zag, level at both ends so the stroke's
                                // cross-section is the same where tiles meet, with two short
                                // forks that stay well inside the tile.
                                const std::vector<Point> main{{0, 32},   {10, 32},  {24, 22},  {38, 38},  {52, 26},
                                                              {70, 44},  {86, 30},  {98, 36},  {118, 18}, {134, 34},
                                                              {150, 28}, {168, 46}, {184, 30}, {200, 38}, {218, 22},
                                                              {236, 34}, {246, 32}, {256, 32}};
                                const std::vector<Point> fork1{{70, 44}, {80, 54}, {92, 56}};
                                const std::vector<Point> fork2{{118, 18}, {126, 9}, {138, 7}};
                                const std::vector<Point> fork3{{200, 38}, {210, 50}};
                                // The returned function keeps a reference to the points, not a
                                // copy, so it may only be given vectors that live until the stroke
                                // is done. The named lists above do; a temporary would not.
                                auto line = [](const std::vector<Point>& pts) {
                                    return [&pts](cairo_t* c) {
                                        cairo_move_to(c, pts[0].x, pts[0].y);
                                        for (const Point& p : pts) cairo_line_to(c, p.x, p.y);
                                    };
                                };
                                cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
                                for (const auto* pts : {&fork1, &fork2, &fork3}) {
                                    // Forks have a free end inside the tile, so they get round
                                    // caps.
                                    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                                    Paint::Stroke(cr, line(*pts), 9, Rgba::Hex(0x7fd8ff, 0.25));
                                    Paint::Stroke(cr, line(*pts), 3, Rgba::Hex(0xd8f6ff, 0.9));
                                }
                                // The main line is cut square instead. Its first and last 10 px
                                // run level at y = 32, so the cut is vertical and matches the next
                                // tile's.
                                cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
                                // The glow in graded layers, so it fades instead of stepping.
                                for (int i = 6; i >= 1; --i)
                                    Paint::Stroke(cr, line(main), 6 + 4.0 * i, Rgba::Hex(0x8fdfff, 0.09));
                                // The six glow strokes before this are 30 down to 10 px wide at
                                // alpha 0.09, adding up to 1 - 0.91^6 = 0.43 along the line. The
                                // widest reaches 15 px to each side, from 18 - 15 = 3 to 46 + 15 =
                                // 61, so it stays inside the 64 px height.
                                Paint::Stroke(cr, line(main), 6, Rgba::Hex(0xe6fbff));
                                Paint::Stroke(cr, line(main), 2.5, kWhite);
                            })
        .EdgeToEdge()
        .Pivot(0, 0.5);
}

ArtSprite BoltEnd() {
    return ArtSprite::Drawn("fx_bolt_end", 64, 64, [](cairo_t* cr) {
        // A blue halo with a small white core over it, in colours close to those of the bolt, to
        // cover the place where a bolt stops.
        Paint::Glow(cr, 32, 32, 31, Rgba::Hex(0xb8efff, 0.9), Rgba::Hex(0x40c0ff, 0));
        Paint::Glow(cr, 32, 32, 12, kWhite, Rgba{1, 1, 1, 0});
    });
}

// The streak a rocket leaves along its line: bright in the middle, fading to both ends.
ArtSprite LineStreak() {
    return ArtSprite::Drawn("fx_line", 256, 48, [](cairo_t* cr) {
        cairo_pattern_t* along = cairo_pattern_create_linear(0, 0, 256, 0);
        cairo_pattern_add_color_stop_rgba(along, 0, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(along, 0.5, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(along, 1, 1, 1, 1, 0);
        cairo_pattern_t* across = cairo_pattern_create_linear(0, 2, 0, 46);
        // Only the alpha of a mask counts, so the black here never shows.
        cairo_pattern_add_color_stop_rgba(across, 0, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(across, 0.5, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(across, 1, 0, 0, 0, 0);
        // The lengthwise gradient is painted into a group, which then becomes the source for a
        // mask with the crosswise one, so the two alphas multiply. At x = 64, y = 13 both are 0.5
        // and the result is 0.25. Painting them one after the other would give a cross of two
        // bands instead.
        cairo_push_group(cr);
        cairo_set_source(cr, along);
        cairo_paint(cr);
        cairo_pop_group_to_source(cr);
        cairo_mask(cr, across);
        cairo_pattern_destroy(along);
        cairo_pattern_destroy(across);
    });
}

// The warning frame round the screen: a glow from each edge inward, nothing in the
// middle. Corners and bands are 48 px; the sprite colour sets its tint.
ArtSprite ScreenEdge() {
    // With bands of 48 on both sides, 128 - 96 = 32 px remain in the middle, all fully
    // transparent, so that part can be stretched without showing.
    constexpr int kSize = 128, kBand = 48;
    return ArtSprite::Drawn("screen_edge", kSize, kSize,
                            [](cairo_t* cr) {
                                cairo_surface_t* target = cairo_get_target(cr);
                                // The pixels are written directly, so pending drawing must be
                                // finished first and the surface marked dirty afterwards. The
                                // writes replace whatever was there; nothing is blended.
                                cairo_surface_flush(target);
                                unsigned char* data = cairo_image_surface_get_data(target);
                                const int stride = cairo_image_surface_get_stride(target);
                                for (int y = 0; y < kSize; ++y) {
                                    for (int x = 0; x < kSize; ++x) {
                                        // Distance from the pixel's centre to the nearest edge.
                                        // Taking the minimum makes the bands meet along the corner
                                        // diagonals instead of adding up there.
                                        const double d = std::min({x + 0.5, y + 0.5, kSize - x - 0.5, kSize - y - 0.5});
                                        const double t = std::max(0.0, 1.0 - d / kBand);
                                        // Squaring makes the glow drop quickly: the outermost
                                        // pixel, 0.5 from the edge, gets 250, one at 24.5 gets 61,
                                        // and from 48 inward it is 0.
                                        const auto a = static_cast<std::uint32_t>(std::lround(255 * t * t));
                                        const std::uint32_t argb =
                                            a << 24 | a << 16 | a << 8 | a;  // white, premultiplied
                                        // The offset assumes 4 bytes per pixel, and rows are
                                        // stepped by the stride because Cairo may pad them.
                                        std::memcpy(data + y * stride + x * 4, &argb, 4);
                                    }
                                }
                                cairo_surface_mark_dirty(target);
                            })
        .Border(kBand, kBand, kBand, kBand)
        .EdgeToEdge();
}

// Particles share one 64 px size, so a drawing must fit that box around its centre (32, 32).
ArtParticle Particle(const std::string& name, bool additive, const std::function<void(cairo_t*)>& draw) {
    return ArtParticle{ArtSprite::Drawn(name, 64, 64, draw), additive};
}

}  // namespace

std::vector<ArtParticle> EffectArt::Particles() {
    std::vector<ArtParticle> out;
    // The pictures that stand for light, here the glow, spark and fire, are additive. The star,
    // smoke, bubble and shard are not, so they can cover what lies behind them.
    out.push_back(Particle("particle_glow", true, [](cairo_t* cr) { Paint::Glow(cr, 32, 32, 30, kWhite, kClear); }));
    out.push_back(Particle("particle_spark", true, [](cairo_t* cr) {
        Paint::Glow(cr, 32, 32, 18, Rgba{1, 1, 1, 0.6}, kClear);
        Paint::Sparkle(cr, 32, 32, 29, 1);
    }));
    out.push_back(Particle("particle_fire", true, [](cairo_t* cr) { FireballDrawing(cr, 32, 30); }));
    out.push_back(Particle("particle_star", false, [](cairo_t* cr) {
        Paint::Fill(
            cr, [](cairo_t* c) { Paint::RoundedPolygon(c, Paint::StarPoints(32, 33, 29, 13, 5, -90), 3); }, kWhite);
    }));
    out.push_back(Particle("particle_smoke", false, [](cairo_t* cr) {
        // The puffs of fx_smoke at two thirds, rounded to whole pixels, as 96 px become 64: (48,
        // 52) turns into (32, 35) and radius 30 into 20. A change to one shape doesn't reach the
        // other.
        const Point puffs[] = {{32, 35}, {23, 29}, {40, 25}, {41, 39}, {25, 40}};
        for (const Point& p : puffs) Paint::Glow(cr, p.x, p.y, 20, Rgba{1, 1, 1, 0.45}, kClear);
    }));
    out.push_back(Particle("particle_bubble", false, [](cairo_t* cr) {
        auto disc = [](cairo_t* c) { Paint::Circle(c, 32, 32, 27); };
        Paint::Fill(cr, disc, Rgba{1, 1, 1, 0.12});
        Paint::Stroke(cr, disc, 3, Rgba{1, 1, 1, 0.85});
        Paint::Stroke(
            cr, [](cairo_t* c) { cairo_arc(c, 32, 32, 19, kPi * 1.1, kPi * 1.45); }, 4, kWhite);
    }));
    out.push_back(Particle("particle_shard", false, [](cairo_t* cr) {
        Paint::Fill(
            cr,
            [](cairo_t* c) {
                // Exactly twice the coordinates of fx_shard, whose tile is 32 px; the grey facet
                // below is doubled in the same way.
                Paint::Polygon(c, {{32, 4}, {50, 28}, {32, 60}, {14, 32}});
            },
            kWhite);
        Paint::Fill(
            cr,
            [](cairo_t* c) {
                Paint::Polygon(c, {{32, 4}, {50, 28}, {32, 32}});
            },
            Rgba{0.8, 0.8, 0.8, 1});
    }));
    return out;
}

std::vector<ArtSprite> EffectArt::Draw() {
    // The elements of an initializer list are const, so the vector receives copies of these
    // sprites.
    return {SoftGlow(), Spark(), Star(),  Ring(),     Smoke(),   Bubble(),     Shard(),
            Fireball(), Blast(), Trail(), BoltTile(), BoltEnd(), LineStreak(), ScreenEdge()};
}

}  // namespace mz::artgen
