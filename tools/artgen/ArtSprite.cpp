/*
 * Runs a drawing callback on a new canvas and keeps the result as a named sprite.
 */
#include "tools/artgen/ArtSprite.h"

#include "tools/artgen/Canvas.h"

namespace mz::artgen {

ArtSprite ArtSprite::Drawn(std::string name, int w, int h, const std::function<void(cairo_t*)>& draw) {
    Canvas canvas(w, h);
    draw(canvas.cr());
    ArtSprite s;
    s.name = std::move(name);
    s.image = canvas.ToImage();
    return s;
}

ArtSprite ArtSprite::Scaled(std::string name, int w, int h, double dw, double dh,
                            const std::function<void(cairo_t*)>& draw) {
    return Drawn(std::move(name), w, h, [&](cairo_t* cr) {
        // Scaling first lets draw work in design units: a 100 x 50 design on a 200 x 100 sprite
        // gets factors of 2.
        cairo_scale(cr, w / dw, h / dh);
        draw(cr);
    });
}

}  // namespace mz::artgen
