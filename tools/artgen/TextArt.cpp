#include "tools/artgen/TextArt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/artgen/Paint.h"

namespace mz::artgen {

namespace {

struct Word {
    const char* name;
    const char* text;
    double size;  // px
    Rgba top, bottom;
};

const Rgba kOutline = Rgba::Hex(0x0e2f55);

// A light rim and a soft glow round the dark outline: the texts show over the board's
// dark cells, where the outline alone would sink into them.
void Halo(cairo_t* cr, const Font& font, const std::string& text, double cx, double cy, double size, double outline) {
    cairo_save(cr);
    font.Use(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    auto path = [&](cairo_t* c) {
        cairo_move_to(c, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
        cairo_text_path(c, text.c_str());
    };
    for (int i = 4; i >= 1; --i) Paint::Stroke(cr, path, 2 * outline + 4 + 4.0 * i, Rgba::Hex(0xbfefff, 0.1));
    Paint::Stroke(cr, path, 2 * outline + 5, Rgba::Hex(0xf2fbff, 0.95));
    cairo_restore(cr);
}

// One line of lettering on a canvas just large enough for it, its outline, its
// halo, its shadow and a transparent margin.
ArtSprite Lettered(const Font& font, const Word& w) {
    const double outline = std::round(w.size * 0.09);
    const Point ink = Paint::MeasureText(font, w.text, w.size);
    const double pad = 2 * outline + 0.08 * w.size + 14;
    const int cw = static_cast<int>(std::ceil(ink.x + 2 * pad));
    const int ch = static_cast<int>(std::ceil(ink.y + 2 * pad));
    return ArtSprite::Drawn(w.name, cw, ch, [&](cairo_t* cr) {
        const double cy = ch / 2.0 - 0.03 * w.size;
        Halo(cr, font, w.text, cw / 2.0, cy, w.size, outline);
        Paint::Lettering(cr, font, w.text, cw / 2.0, cy, w.size, w.top, w.bottom, kOutline, outline);
    });
}

// The game's title in two lines, for the start-up splash.
ArtSprite Logo(const Font& font) {
    const Word top{"logo", "Marlop", 120, Rgba::Hex(0xfff27a), Rgba::Hex(0xff9a1c)};
    const Word bottom{"logo", "Zennik", 150, Rgba::Hex(0x8ff3ff), Rgba::Hex(0x1e8fe0)};
    const Point a = Paint::MeasureText(font, top.text, top.size),
                b = Paint::MeasureText(font, bottom.text, bottom.size);
    const double pad = 44;
    const int cw = static_cast<int>(std::ceil(std::max(a.x, b.x) + 2 * pad));
    const int ch = static_cast<int>(std::ceil(a.y + b.y + 30 + 2 * pad));
    return ArtSprite::Drawn("logo", cw, ch, [&](cairo_t* cr) {
        Paint::Lettering(cr, font, top.text, cw / 2.0, pad + a.y / 2, top.size, top.top, top.bottom, kOutline, 11);
        Paint::Lettering(cr, font, bottom.text, cw / 2.0, pad + a.y + 30 + b.y / 2, bottom.size, bottom.top,
                         bottom.bottom, kOutline, 13);
    });
}

}  // namespace

ArtCollection TextArt::Draw(const Font& font, int hourglassSeconds) {
    // Text ids: "ready" and "go" open a game, "time" is the time-out, "overtime" the
    // extra seconds, "zennik" the final splash.
    const std::vector<Word> words{
        {"text_ready", "Ready?", 128, Rgba::Hex(0xfff27a), Rgba::Hex(0xffa21c)},
        {"text_go", "Go!", 168, Rgba::Hex(0xd4ff8a), Rgba::Hex(0x2fb83c)},
        {"text_time", "Time's up!", 120, Rgba::Hex(0xffd0a0), Rgba::Hex(0xf0402c)},
        {"text_overtime", "Overtime!", 120, Rgba::Hex(0xb8f8ff), Rgba::Hex(0x1e8fe0)},
        {"text_zennik", "Zennik!", 150, Rgba::Hex(0xffc4f0), Rgba::Hex(0xb53ee0)},
    };
    ArtCollection c;
    c.name = "texts";
    for (const Word& w : words) c.sprites.push_back(Lettered(font, w));
    // The seconds an hourglass adds, rising from its piece in the time bar's colours.
    const std::string bonus = "+" + std::to_string(hourglassSeconds) + "s";
    c.sprites.push_back(
        Lettered(font, {"text_hourglass", bonus.c_str(), 72, Rgba::Hex(0xd8fbff), Rgba::Hex(0x22a6e0)}));
    return c;
}

ArtCollection TextArt::DrawSplash(const Font& font) {
    ArtCollection c;
    c.name = "splash";
    c.sprites.push_back(Logo(font));
    return c;
}

}  // namespace mz::artgen
