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

// One line of lettering on a canvas just large enough for it, its outline, its
// shadow and a transparent margin.
ArtSprite Lettered(const Font& font, const Word& w) {
    const double outline = std::round(w.size * 0.09);
    const Point ink = Paint::MeasureText(font, w.text, w.size);
    const double pad = 2 * outline + 0.08 * w.size + 4;
    const int cw = static_cast<int>(std::ceil(ink.x + 2 * pad));
    const int ch = static_cast<int>(std::ceil(ink.y + 2 * pad));
    return ArtSprite::Drawn(w.name, cw, ch, [&](cairo_t* cr) {
        Paint::Lettering(cr, font, w.text, cw / 2.0, ch / 2.0 - 0.03 * w.size, w.size, w.top, w.bottom, kOutline,
                         outline);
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

ArtCollection TextArt::Draw(const Font& font) {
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
    return c;
}

ArtCollection TextArt::DrawSplash(const Font& font) {
    ArtCollection c;
    c.name = "splash";
    c.sprites.push_back(Logo(font));
    return c;
}

}  // namespace mz::artgen
