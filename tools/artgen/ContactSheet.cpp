/*
 * Composes two preview pictures from finished sprites. Render filters a collection by name prefix,
 * works out a place for each chosen sprite in a first pass, and only then creates a canvas of the
 * resulting size and paints tiles and labels. BoardPreview works from a fixed table of cell codes
 * and paints in layers, so later passes lie over earlier ones. Both turn straight-alpha images
 * into temporary Cairo surfaces through ToSurface, whose result the caller must destroy.
 */
#include "tools/artgen/ContactSheet.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Paint.h"
#include "tools/artgen/Rgba.h"

namespace mz::artgen {

namespace {

constexpr int kGap = 12;
constexpr int kLabel = 18;         // px of the name line under each tile
constexpr int kMaxColumns = 1600;  // px: the sheet wraps at this width

const Rgba kDark = Rgba::Hex(0x123c66);   // the board's cell colour
const Rgba kLight = Rgba::Hex(0xd4eefa);  // the menus' panel colour

bool Wanted(const std::string& name, const std::vector<std::string>& prefixes) {
    if (prefixes.empty()) return true;
    // With start position 0, rfind can match only at the beginning, so this is a prefix test that
    // doesn't search the rest of the name.
    return std::any_of(prefixes.begin(), prefixes.end(), [&](const std::string& p) { return name.rfind(p, 0) == 0; });
}

// A straight-alpha picture as a Cairo source surface (premultiplied).
cairo_surface_t* ToSurface(const Image& img) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, img.width(), img.height());
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < img.width(); ++x) {
            const Pixel p = img.At(x, y);
            // Adding 127 before the division rounds to the nearest value: colour 200 at alpha 128
            // gives (25600 + 127) / 255 = 100.
            auto pre = [&](std::uint8_t c) { return static_cast<std::uint32_t>((c * p.a + 127) / 255); };
            // ARGB32 is a native-endian 32-bit word with alpha in the top byte, so shifting gives
            // the right layout whatever the byte order.
            row[x] = static_cast<std::uint32_t>(p.a) << 24 | pre(p.r) << 16 | pre(p.g) << 8 | pre(p.b);
        }
    }
    // Cairo has to be told that pixels were written directly, just as the flush had to come before
    // the first write.
    cairo_surface_mark_dirty(s);
    return s;
}

}  // namespace

Image ContactSheet::Render(const ArtCollection& collection, const Font& font, double scale,
                           const std::vector<std::string>& prefixes) {
    std::vector<const ArtSprite*> chosen;
    for (const ArtSprite& s : collection.sprites)
        if (Wanted(s.name, prefixes)) chosen.push_back(&s);
    if (chosen.empty()) return {};

    // Shelf layout: each tile is the sprite twice side by side plus its label.
    struct Place {
        const ArtSprite* sprite;
        int x, y, w, h;
    };
    std::vector<Place> places;
    int x = kGap, y = kGap, shelf = 0, width = 0;
    for (const ArtSprite* s : chosen) {
        const int w = static_cast<int>(std::ceil(s->image.width() * scale)) * 2 + kGap;
        const int h = static_cast<int>(std::ceil(s->image.height() * scale)) + kLabel;
        // The first test keeps a tile wider than the sheet from leaving an empty shelf above
        // itself. A 128 px sprite at scale 1 makes a tile 2 x 128 + 12 = 268 wide; five fit on a
        // shelf, and the sixth, at x = 1412, would end at 1680 and wraps.
        if (x > kGap && x + w > kMaxColumns) {
            x = kGap;
            y += shelf + kGap;
            shelf = 0;
        }
        places.push_back({s, x, y, w, h});
        x += w + kGap;
        shelf = std::max(shelf, h);
        // x already includes the gap after the tile, so the widest shelf also gives the sheet its
        // right margin.
        width = std::max(width, x);
    }
    Canvas canvas(width, y + shelf + kGap);
    cairo_t* cr = canvas.cr();
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.32);
    cairo_paint(cr);
    for (const Place& p : places) {
        // Recovers the size of one copy from the tile: (268 - 12) / 2 = 128.
        const int sw = (p.w - kGap) / 2, sh = p.h - kLabel;
        cairo_surface_t* src = ToSurface(p.sprite->image);
        for (int side = 0; side < 2; ++side) {
            const double ox = p.x + side * (sw + kGap);
            (side == 0 ? kDark : kLight).Use(cr);
            cairo_rectangle(cr, ox, p.y, sw, sh);
            cairo_fill(cr);
            cairo_save(cr);
            cairo_translate(cr, ox, p.y);
            cairo_scale(cr, scale, scale);
            // This creates a new source pattern, so the filter has to be set after it and again
            // for the second copy.
            cairo_set_source_surface(cr, src, 0, 0);
            // Nearest-neighbour when magnified, so single pixels can be judged.
            cairo_pattern_set_filter(cairo_get_source(cr), scale > 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        cairo_surface_destroy(src);
        font.Use(cr, 13);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_move_to(cr, p.x, p.y + p.h - 4);
        const std::string label = p.sprite->name + " " + std::to_string(p.sprite->image.width()) + "x" +
                                  std::to_string(p.sprite->image.height());
        cairo_show_text(cr, label.c_str());
    }
    return canvas.ToImage();
}

Image ContactSheet::BoardPreview(const std::vector<ArtCollection>& collections) {
    const ArtCollection* board = nullptr;
    for (const ArtCollection& c : collections)
        if (c.name == "board") board = &c;
    if (!board) return {};
    auto find = [&](const std::string& name) -> const ArtSprite* {
        for (const ArtSprite& s : board->sprites)
            if (s.name == name) return &s;
        return nullptr;
    };
    constexpr int kCols = 7, kRows = 5;
    // 0 a hole, 1..6 a gem, 7 bomb, 8 rocket, 9 triple rocket.
    // clang-format off
    const int layout[kRows][kCols] = {
        {1, 2, 3, 4, 5, 6, 1},
        {3, 3, 3, 2, 7, 5, 5},
        {4, 0, 0, 2, 6, 8, 1},
        {5, 6, 0, 1, 1, 3, 2},
        {9, 4, 4, 1, 5, 6, 6},
    };
    // clang-format on
    const int margin = 40;
    // The extra 79 is the half cell by which odd columns hang lower. With 7 columns and 5 rows
    // this comes to 1084 x 949 pixels.
    const int width = 2 * 91 + 137 * (kCols - 1) + 2 * margin, height = 158 * kRows + 79 + 2 * margin;
    auto centre = [&](int col, int row) {
        // Cell (0, 0) is centred at (131, 119) and cell (1, 0) at (268, 198), one column right and
        // half a cell down.
        return Point{margin + 91.0 + 137 * col, margin + (col % 2 == 0 ? 79.0 : 158.0) + 158 * row};
    };
    auto filled = [&](int col, int row) {
        // The range tests come first, so the table is never read out of bounds. Places off the
        // board count as holes, which is what gives the outer cells their outline.
        return col >= 0 && row >= 0 && col < kCols && row < kRows && layout[row][col] != 0;
    };
    Canvas canvas(width, height);
    cairo_t* cr = canvas.cr();
    cairo_pattern_t* sea = cairo_pattern_create_linear(0, 0, 0, height);
    Rgba::Hex(0x1d7fb8).AddStop(sea, 0);
    Rgba::Hex(0x0b3f73).AddStop(sea, 1);
    cairo_set_source(cr, sea);
    cairo_paint(cr);
    cairo_pattern_destroy(sea);
    auto put = [&](const std::string& name, Point at, double alpha, double scale = 1) {
        const ArtSprite* s = find(name);
        if (!s) return;
        cairo_surface_t* src = ToSurface(s->image);
        cairo_save(cr);
        cairo_translate(cr, at.x, at.y);
        cairo_scale(cr, scale, scale);
        // Shifts the picture so that its pivot lands on the given point. The pivot's y is measured
        // from the bottom while Cairo's y grows downwards, hence 1 - pivotY.
        cairo_set_source_surface(cr, src, -s->pivotX * s->image.width(), -(1 - s->pivotY) * s->image.height());
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
        cairo_surface_destroy(src);
    };
    // Shade of a cell by column parity and row mod 3, as the board sets it.
    const double shade[2][3] = {{0.7, 0.6, 0.8}, {0.8, 0.7, 0.6}};
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kCols; ++col)
            if (filled(col, row)) put("hex_black", centre(col, row), shade[col % 2][row % 3]);
    // Neighbour offsets of Top, TopLeft, TopRight, Bot, BotLeft, BotRight by column parity.
    const int offsets[2][6][2] = {{{0, -1}, {-1, -1}, {1, -1}, {0, 1}, {-1, 0}, {1, 0}},
                                  {{0, -1}, {-1, 0}, {1, 0}, {0, 1}, {-1, 1}, {1, 1}}};
    const char* sides[6] = {"hex_edge_t", "hex_edge_tl", "hex_edge_tr", "hex_edge_b", "hex_edge_bl", "hex_edge_br"};
    // The outline needs its own pass after all backgrounds; otherwise the background of a cell
    // drawn later could cover an edge.
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kCols; ++col) {
            if (!filled(col, row)) continue;
            for (int d = 0; d < 6; ++d) {
                // The side names must keep the order of the offsets. For column 3, row 2, an odd
                // column, TopLeft is (2, 2), a hole, so hex_edge_tl is drawn there.
                const int nx = col + offsets[col % 2][d][0], ny = row + offsets[col % 2][d][1];
                if (!filled(nx, ny)) put(sides[d], centre(col, row), 1);
            }
        }
    }
    // Indexed by the layout code. The empty name for code 0 is not reached, because holes are
    // skipped.
    const char* pieces[10] = {"",        "square1", "square2",      "square3",        "square4",
                              "square5", "square6", "booster_bomb", "booster_rocket", "booster_vrocket"};
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kCols; ++col) {
            if (!filled(col, row)) continue;
            const Point c = centre(col, row);
            put(pieces[layout[row][col]], c, 1);
        }
    }
    // The yellow group of row 1 carries a power-up and is highlighted; a hint on the
    // pair of blues; the tutorial marker on the lone purple.
    for (int col = 0; col < 3; ++col) put("hex_highlight", centre(col, 1), 0.3);
    // The cell above the row's third one holds the same gem, so it belongs to the highlighted
    // group.
    put("hex_highlight", centre(2, 0), 0.3);
    put("powerup_badge", centre(1, 1), 1, 0.7);
    put("powerup4", centre(1, 1), 1, 0.55);
    put("hex_hint", centre(5, 1), 1);
    put("hex_hint", centre(6, 1), 1);
    put("hex_tutorial", centre(1, 3), 1);
    return canvas.ToImage();
}

}  // namespace mz::artgen
