#include "tools/artgen/BoardArt.h"

#include <cmath>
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

// One side of the board's outline. Every side sprite is centred on its cell, so the
// batch places all six with the cell centre alone; the line runs just outside the
// cell's edge and its round ends join the neighbouring sides. Light colours, as the
// frenzy tints the whole outline towards yellow.
ArtSprite HexEdge(const std::string& name, int fromCorner) {
    return ArtSprite::Drawn(name, 216, 190, [fromCorner](cairo_t* cr) {
        const double cx = 108, cy = 95, r = BoardArt::kCellRadius + 4;
        const Point a = HexCorner(cx, cy, r, fromCorner), b = HexCorner(cx, cy, r, (fromCorner + 1) % 6);
        auto line = [&](cairo_t* c) {
            cairo_move_to(c, a.x, a.y);
            cairo_line_to(c, b.x, b.y);
        };
        Paint::Stroke(cr, line, 18, Rgba{0.02, 0.1, 0.22, 0.35});
        Paint::Stroke(cr, line, 11, Rgba::Hex(0xcfe9f7));
        Paint::Stroke(cr, line, 6, Rgba::Hex(0xf4fbff));
        Paint::Stroke(cr, line, 2, Rgba{1, 1, 1, 1});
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

// A soft white hexagon: the highlight laid over a piece (its alpha is animated).
ArtSprite HexHighlight() {
    return ArtSprite::Drawn("hex_highlight", 184, 160, [](cairo_t* cr) {
        const double cx = 92, cy = 80;
        cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 10, cx, cy, 92);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.55);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 1);
        cairo_new_path(cr);
        FlatHex(cr, cx, cy, 88, 6);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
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
