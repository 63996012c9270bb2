#pragma once
// The bold face the drawn texts use, loaded from its file through FreeType so that
// every machine draws the same glyphs (no font matching).

#include <cairo.h>

namespace mz::artgen {

class Font {
public:
    // DejaVu Sans Bold from Debian's fonts-dejavu-core.
    static constexpr const char* kPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // The face, loaded on first use and kept for the process (Cairo's font caches may
    // hold it until exit, so it is never released); null, with a message, when the
    // font file is missing or unreadable.
    static const Font* Default();

    // Selects the face at `size` pixels on the context.
    void Use(cairo_t* cr, double size) const;

private:
    explicit Font(cairo_font_face_t* face) : face_(face) {}
    cairo_font_face_t* face_;
};

}  // namespace mz::artgen
