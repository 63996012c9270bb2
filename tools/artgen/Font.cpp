/*
 * Loads one fixed bold font file through FreeType, wraps it as a Cairo font face and hands out one
 * instance for the whole process. Loading runs once, inside a static initialiser, so a failure is
 * remembered too: later calls return null without trying again.
 */
#include "tools/artgen/Font.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>

namespace mz::artgen {

namespace {

cairo_font_face_t* LoadFace() {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        std::fprintf(stderr, "artgen: FreeType does not start\n");
        return nullptr;
    }
    FT_Face ftFace = nullptr;
    if (FT_New_Face(lib, Font::kPath, 0, &ftFace) != 0) {
        std::fprintf(stderr, "artgen: cannot load the font %s (package fonts-dejavu-core)\n", Font::kPath);
        FT_Done_FreeType(lib);
        return nullptr;
    }
    // The Cairo face goes on using `ftFace`, so neither it nor `lib` may be released here.
    return cairo_ft_font_face_create_for_ft_face(ftFace, 0);
}

}  // namespace

const Font* Font::Default() {
    // Deliberately never freed: it stays reachable from this static until exit.
    static const Font* font = []() -> const Font* {
        cairo_font_face_t* face = LoadFace();
        return face ? new Font(face) : nullptr;
    }();
    return font;
}

void Font::Use(cairo_t* cr, double size) const {
    cairo_set_font_face(cr, face_);
    cairo_set_font_size(cr, size);
}

}  // namespace mz::artgen
