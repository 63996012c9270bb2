#include "tools/artgen/BoardArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "tools/artgen/EffectArt.h"
#include "tools/artgen/Paint.h"
#include "tools/artgen/PieceArt.h"

namespace mz::artgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Corner k of a flat-topped hexagon (k = 0 right, then clockwise on screen).
Point HexCorner(double cx, double cy, double r, int k) {
    const double a = kPi / 3 * k;
    return Point{cx + r * std::cos(a), cy + r * std::sin(a)};
}

void FlatHex(cairo_t* cr, double cx, double cy, double r, double round) {
    Paint::RoundedPolygon(cr, Paint::RegularPolygon(cx, cy, r, 6, 0), round);
}

// The cell background: dark water blue, a little lighter in the middle, with a faint
// light line inside its edge. The board batch sets its alpha per cell (0.6 to 0.8),
// so the colours here are those of a fully opaque cell.
ArtSprite HexBlack() {
    return ArtSprite::Drawn("hex_black", 184, 160, [](cairo_t* cr) {
        const double cx = 92, cy = 80, r = 90;
        auto hex = [&](cairo_t* c) { FlatHex(c, cx, cy, r, 5); };
        cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy - 20, 10, cx, cy, r);
        Rgba::Hex(0x1f5a86, 0.92).AddStop(g, 0);
        Rgba::Hex(0x123c66, 0.94).AddStop(g, 0.75);
        Rgba::Hex(0x0c2b4d, 0.96).AddStop(g, 1);
        cairo_new_path(cr);
        hex(cr);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        cairo_clip(cr);
        Paint::Stroke(
            cr, [&](cairo_t* c) { FlatHex(c, cx, cy, r - 1, 5); }, 3, Rgba{1, 1, 1, 0.13});
        Paint::Stroke(
            cr, [&](cairo_t* c) { FlatHex(c, cx, cy, r + 4, 5); }, 10, Rgba{0, 0, 0, 0.18});
    });
}

// A pearl on the board's outline, where two sides meet.
void Pearl(cairo_t* cr, Point at, double r) {
    auto ball = [&](cairo_t* c) { Paint::Circle(c, at.x, at.y, r); };
    Paint::Stroke(cr, ball, 3, Rgba::Hex(0x1d4564, 0.9));
    Paint::Shaded(cr, ball, Rgba::Hex(0xf1f4fa), at.x, at.y, r);
    Paint::Fill(
        cr, [&](cairo_t* c) { Paint::Ellipse(c, at.x - 0.32 * r, at.y - 0.36 * r, 0.34 * r, 0.24 * r); },
        Rgba{1, 1, 1, 0.95});
}

// One side of the board's outline: a bevelled pearl-white rim with a pearl at each
// corner. Every side sprite is centred on its cell, so the batch places all six with
// the cell centre alone; the rim runs along the cell's edge, so sides of neighbouring
// cells meet at the very corners they share, and the pearls, drawn last and alike,
// cover every joint. The shadow stops short of the pearls: sides are batched in any
// order, and a later side's shadow must not dim an earlier side's pearl. Light
// colours, as the frenzy tints the whole outline towards yellow.
ArtSprite HexEdge(const std::string& name, int fromCorner) {
    return ArtSprite::Drawn(name, 224, 200, [fromCorner](cairo_t* cr) {
        const double cx = 112, cy = 100, r = BoardArt::kCellRadius;
        const Point a = HexCorner(cx, cy, r, fromCorner), b = HexCorner(cx, cy, r, (fromCorner + 1) % 6);
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        const Point u{(b.x - a.x) / len, (b.y - a.y) / len};
        // Outward normal: away from the cell centre.
        const Point mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
        Point n{-u.y, u.x};
        if (n.x * (mid.x - cx) + n.y * (mid.y - cy) < 0) n = Point{-n.x, -n.y};
        const double half = 8, inset = 14;
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        for (int i = 3; i >= 1; --i) {
            Paint::Stroke(
                cr,
                [&](cairo_t* c) {
                    cairo_move_to(c, a.x + u.x * inset, a.y + u.y * inset + 3);
                    cairo_line_to(c, b.x - u.x * inset, b.y - u.y * inset + 3);
                },
                2 * half + 4.0 * i, Rgba{0.01, 0.06, 0.14, 0.12});
        }
        auto band = [&](cairo_t* c) {
            cairo_move_to(c, a.x, a.y);
            cairo_line_to(c, b.x, b.y);
        };
        Paint::Stroke(cr, band, 2 * half + 3, Rgba::Hex(0x1d4564, 0.9));
        // The bevel: dark at both edges, a bright crest just outside the middle.
        cairo_pattern_t* bevel =
            cairo_pattern_create_linear(mid.x + n.x * half, mid.y + n.y * half, mid.x - n.x * half, mid.y - n.y * half);
        Rgba::Hex(0x8ea9be).AddStop(bevel, 0);
        Rgba::Hex(0xf2f8fc).AddStop(bevel, 0.32);
        Rgba::Hex(0xffffff).AddStop(bevel, 0.45);
        Rgba::Hex(0xd6e3ec).AddStop(bevel, 0.72);
        Rgba::Hex(0x9cb3c4).AddStop(bevel, 1);
        cairo_save(cr);
        cairo_new_path(cr);
        band(cr);
        cairo_set_line_width(cr, 2 * half);
        cairo_set_source(cr, bevel);
        cairo_stroke(cr);
        cairo_restore(cr);
        cairo_pattern_destroy(bevel);
        Pearl(cr, a, 12);
        Pearl(cr, b, 12);
    });
}

// A hexagonal ring with a soft glow, for the selection and hint markers.
ArtSprite HexRing(const std::string& name, const Rgba& colour, double width) {
    return ArtSprite::Drawn(name, 220, 196, [colour, width](cairo_t* cr) {
        const double cx = 110, cy = 98, r = 84;
        auto hex = [&](cairo_t* c) { FlatHex(c, cx, cy, r, 10); };
        for (int i = 5; i >= 1; --i) Paint::Stroke(cr, hex, width + 5.0 * i, colour.WithAlpha(0.07));
        Paint::Stroke(cr, hex, width, colour);
        Paint::Stroke(cr, hex, width * 0.35, Rgba{1, 1, 1, 0.9});
    });
}

// The highlight laid over every piece of a group that carries a power-up, its alpha
// pulsing between 0.1 and 0.3: a warm glow along the cell's edge and nothing in the
// middle, so the piece under it keeps its own colours instead of turning grey.
ArtSprite HexHighlight() {
    constexpr int kW = 184, kH = 160;
    return ArtSprite::Drawn("hex_highlight", kW, kH, [](cairo_t* cr) {
        cairo_surface_t* target = cairo_get_target(cr);
        cairo_surface_flush(target);
        unsigned char* data = cairo_image_surface_get_data(target);
        const int stride = cairo_image_surface_get_stride(target);
        const double apothem = BoardArt::kCellHeight / 2, c30 = std::sqrt(3.0) / 2;
        auto smooth = [](double e0, double e1, double x) {
            const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
            return t * t * (3 - 2 * t);
        };
        // Subsampled 4 x 4 per pixel: the outer edge stays smooth.
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                double sum = 0;
                for (int sy = 0; sy < 4; ++sy) {
                    for (int sx = 0; sx < 4; ++sx) {
                        const double px = x + (sx + 0.5) / 4 - kW / 2.0, py = y + (sy + 0.5) / 4 - kH / 2.0;
                        // Distance in units of the apothem: 1 on the edge of a flat-topped hexagon.
                        const double d =
                            std::max({std::fabs(py), std::fabs(px * c30 + py * 0.5), std::fabs(-px * c30 + py * 0.5)}) /
                            apothem;
                        sum += smooth(0.45, 0.9, d) * (1 - smooth(0.9, 0.99, d));
                    }
                }
                const double a = sum / 16;
                // Warm white, premultiplied.
                const auto ch = [a](double c) { return static_cast<std::uint32_t>(std::lround(255 * c * a)); };
                const std::uint32_t argb = ch(1) << 24 | ch(1) << 16 | ch(0.96) << 8 | ch(0.8);
                std::memcpy(data + y * stride + x * 4, &argb, 4);
            }
        }
        cairo_surface_mark_dirty(target);
    });
}

// The flash when a power-up lands on a piece: a burst of rays round a bright core.
ArtSprite PowerupSpawnFlash() {
    return ArtSprite::Drawn("powerup_spawn_flash", 196, 196, [](cairo_t* cr) {
        const double c = 98;
        for (int i = 0; i < 12; ++i) {
            const double a = kPi / 6 * i, w = 0.09;
            const double len = i % 2 == 0 ? 94 : 70;
            cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 10, c, c, len);
            cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.85, 0.9);
            cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 0.85, 0);
            cairo_new_path(cr);
            cairo_move_to(cr, c, c);
            cairo_arc(cr, c, c, len, a - w, a + w);
            cairo_close_path(cr);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
        Paint::Glow(cr, c, c, 48, Rgba{1, 1, 1, 1}, Rgba{1, 0.95, 0.6, 0});
    });
}

// The XP star, light blue with "XP" on it.
ArtSprite XpStar(const Font& font) {
    return ArtSprite::Drawn("top_bar_xp", 104, 104, [&font](cairo_t* cr) {
        const double cx = 52, cy = 55, r = 47;
        const auto pts = Paint::StarPoints(cx, cy, r, r * 0.5, 5, -90);
        auto star = [&](cairo_t* c) { Paint::RoundedPolygon(c, pts, 6); };
        Paint::Glossy(cr, star, Rgba::Hex(0x38b4ff), cx, cy, r * 0.85);
        Paint::Lettering(cr, font, "XP", cx, cy + 4, 25, Rgba{1, 1, 1, 1}, Rgba::Hex(0xd8f0ff), Rgba::Hex(0x0b4a86), 3);
    });
}

}  // namespace

ArtCollection BoardArt::Draw(const Font& font) {
    ArtCollection c;
    c.name = "board";
    auto& s = c.sprites;
    s.push_back(HexBlack());
    // Corner pairs: corner 0 is the right one, corners go clockwise on screen.
    s.push_back(HexEdge("hex_edge_br", 0));
    s.push_back(HexEdge("hex_edge_b", 1));
    s.push_back(HexEdge("hex_edge_bl", 2));
    s.push_back(HexEdge("hex_edge_tl", 3));
    s.push_back(HexEdge("hex_edge_t", 4));
    s.push_back(HexEdge("hex_edge_tr", 5));
    s.push_back(HexRing("hex_selected", Rgba::Hex(0xfff08a), 9));
    s.push_back(HexRing("hex_hint", Rgba::Hex(0xc8f4ff), 7));
    s.push_back(HexRing("hex_tutorial", Rgba::Hex(0xffb23c), 11));
    s.push_back(HexHighlight());
    s.push_back(PowerupSpawnFlash());
    for (ArtSprite& p : PieceArt::Draw()) s.push_back(std::move(p));
    s.push_back(XpStar(font));
    for (ArtSprite& e : EffectArt::Draw()) s.push_back(std::move(e));
    return c;
}

}  // namespace mz::artgen
