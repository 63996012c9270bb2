#include "tools/artgen/EffectArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "tools/artgen/Paint.h"

namespace mz::artgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
const Rgba kWhite{1, 1, 1, 1};
const Rgba kClear{1, 1, 1, 0};

ArtSprite SoftGlow() {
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
        const Point puffs[] = {{48, 52}, {34, 44}, {60, 38}, {62, 58}, {38, 60}};
        for (const Point& p : puffs) Paint::Glow(cr, p.x, p.y, 30, Rgba{1, 1, 1, 0.45}, kClear);
    });
}

ArtSprite Bubble() {
    return ArtSprite::Drawn("fx_bubble", 48, 48, [](cairo_t* cr) {
        auto disc = [](cairo_t* c) { Paint::Circle(c, 24, 24, 20); };
        Paint::Fill(cr, disc, Rgba{1, 1, 1, 0.12});
        Paint::Stroke(cr, disc, 2.5, Rgba{1, 1, 1, 0.85});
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
        Paint::Fill(
            cr,
            [](cairo_t* c) {
                Paint::Polygon(c, {{16, 2}, {25, 14}, {16, 16}});
            },
            Rgba{0.8, 0.8, 0.8, 1});
    });
}

ArtSprite Fireball() {
    return ArtSprite::Drawn("fx_fireball", 96, 96, [](cairo_t* cr) {
        Paint::Glow(cr, 48, 48, 46, Rgba::Hex(0xff9a20, 0.85), Rgba::Hex(0xff3000, 0));
        Paint::Glow(cr, 48, 48, 24, Rgba::Hex(0xfffbe0), Rgba::Hex(0xffd040, 0));
    });
}

// A bolt across a tile whose both ends meet the tile's edges at mid-height, so tiles
// laid end to end make one unbroken bolt.
ArtSprite BoltTile() {
    return ArtSprite::Drawn("fx_bolt", 128, 48,
                            [](cairo_t* cr) {
                                // Level at both ends, so the stroke's cross-section is the same where tiles meet.
                                const Point pts[] = {{0, 24},  {8, 24},  {20, 16},  {34, 29},  {50, 14}, {66, 31},
                                                     {82, 19}, {97, 30}, {110, 20}, {120, 24}, {128, 24}};
                                auto path = [&](cairo_t* c) {
                                    cairo_move_to(c, pts[0].x, pts[0].y);
                                    for (const Point& p : pts) cairo_line_to(c, p.x, p.y);
                                };
                                cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
                                Paint::Stroke(cr, path, 20, Rgba::Hex(0x7fd8ff, 0.18));
                                Paint::Stroke(cr, path, 11, Rgba::Hex(0x9fe6ff, 0.45));
                                Paint::Stroke(cr, path, 5, Rgba::Hex(0xe6fbff));
                                Paint::Stroke(cr, path, 2, kWhite);
                            })
        .EdgeToEdge()
        .Pivot(0, 0.5);
}

ArtSprite BoltEnd() {
    return ArtSprite::Drawn("fx_bolt_end", 64, 64, [](cairo_t* cr) {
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
        cairo_pattern_add_color_stop_rgba(across, 0, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(across, 0.5, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(across, 1, 0, 0, 0, 0);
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
    constexpr int kSize = 128, kBand = 48;
    return ArtSprite::Drawn("screen_edge", kSize, kSize,
                            [](cairo_t* cr) {
                                cairo_surface_t* target = cairo_get_target(cr);
                                cairo_surface_flush(target);
                                unsigned char* data = cairo_image_surface_get_data(target);
                                const int stride = cairo_image_surface_get_stride(target);
                                for (int y = 0; y < kSize; ++y) {
                                    for (int x = 0; x < kSize; ++x) {
                                        const double d = std::min({x + 0.5, y + 0.5, kSize - x - 0.5, kSize - y - 0.5});
                                        const double t = std::max(0.0, 1.0 - d / kBand);
                                        const auto a = static_cast<std::uint32_t>(std::lround(255 * t * t));
                                        const std::uint32_t argb =
                                            a << 24 | a << 16 | a << 8 | a;  // white, premultiplied
                                        std::memcpy(data + y * stride + x * 4, &argb, 4);
                                    }
                                }
                                cairo_surface_mark_dirty(target);
                            })
        .Border(kBand, kBand, kBand, kBand)
        .EdgeToEdge();
}

}  // namespace

std::vector<ArtSprite> EffectArt::Draw() {
    return {SoftGlow(), Spark(),    Star(),     Ring(),    Smoke(),      Bubble(),
            Shard(),    Fireball(), BoltTile(), BoltEnd(), LineStreak(), ScreenEdge()};
}

}  // namespace mz::artgen
