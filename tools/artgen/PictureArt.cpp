/*
 * Builds the player pictures as 128 x 128 sprites, each painted back to front in one callback.
 * Background lays down a gradient and bubbles, then either Figure or a scaled creature goes on
 * top, and Picture wraps the callback into a sprite. Coordinates are absolute units of that
 * square, so changing kSize alone would leave the art behind.
 */
#include "tools/artgen/PictureArt.h"

#include <string>

#include "tools/artgen/CreatureArt.h"
#include "tools/artgen/Paint.h"

namespace mz::artgen {

namespace {

constexpr double kS = PictureArt::kSize;

void Background(cairo_t* cr, const Rgba& top, const Rgba& bottom) {
    Paint::FillVertical(
        cr, [](cairo_t* c) { cairo_rectangle(c, 0, 0, kS, kS); }, 0, kS, top, bottom);
    // A few bubbles, so the pictures belong under water.
    for (const Point& b : {Point{20, 24}, Point{104, 36}, Point{30, 96}}) {
        Paint::Stroke(
            cr, [b](cairo_t* c) { Paint::Circle(c, b.x, b.y, 6); }, 2, Rgba{1, 1, 1, 0.5});
    }
}

// A head-and-shoulders figure.
void Figure(cairo_t* cr, const Rgba& colour, const Rgba& rim) {
    auto figure = [](cairo_t* c) {
        Paint::Circle(c, 64, 50, 24);
        Paint::RoundedRect(c, 24, 82, 80, 60, 30);
    };
    Paint::Stroke(cr, figure, 6, rim);
    Paint::Fill(cr, figure, colour);
}

ArtSprite Picture(const std::string& name, const std::function<void(cairo_t*)>& draw) {
    return ArtSprite::Drawn(name, PictureArt::kSize, PictureArt::kSize, draw).EdgeToEdge();
}

}  // namespace

std::vector<ArtSprite> PictureArt::Draw() {
    std::vector<ArtSprite> out;
    out.push_back(Picture("player_icon_self", [](cairo_t* cr) {
        Background(cr, Rgba::Hex(0xffe27a), Rgba::Hex(0xffa21c));
        Figure(cr, Rgba{1, 1, 1, 1}, Rgba::Hex(0xc46a00));
        Paint::Fill(
            cr, [](cairo_t* c) { Paint::RoundedPolygon(c, Paint::StarPoints(64, 106, 14, 6.5, 5, -90), 1.5); },
            Rgba::Hex(0xffc21a));
    }));
    // The opponents' creatures, each on its own colour.
    const int creatures[] = {0, 2, 4};
    const Rgba backs[][2] = {{Rgba::Hex(0x9fe6ff), Rgba::Hex(0x2f9bf0)},
                             {Rgba::Hex(0xc8f7b0), Rgba::Hex(0x3fae4a)},
                             {Rgba::Hex(0xffc4f0), Rgba::Hex(0xb53ee0)}};
    for (int i = 0; i < 3; ++i) {
        // Creature numbers come out as 0, 8 and 16 (4 + 6 * 2). The callback borrows both tables
        // by reference, so it may run only while Draw is active.
        out.push_back(Picture("player_icon_random" + std::to_string(i + 1), [&, i](cairo_t* cr) {
            Background(cr, backs[i][0], backs[i][1]);
            cairo_save(cr);
            cairo_translate(cr, 8, 10);
            cairo_scale(cr, 0.875, 0.875);
            CreatureArt::Creature(cr, creatures[i] + 6 * i);
            cairo_restore(cr);
        }));
    }
    out.push_back(Picture("player_icon_default", [](cairo_t* cr) {
        Background(cr, Rgba::Hex(0xd6e2ea), Rgba::Hex(0x93a7b8));
        Figure(cr, Rgba::Hex(0xeef3f6), Rgba::Hex(0x6f8596));
    }));
    return out;
}

}  // namespace mz::artgen
