#pragma once
// A TrueType font at one pixel size, rasterised with SDL2_ttf glyph by glyph into an
// atlas texture (white, coverage in alpha) as texts need them.
//
// Fonts are found by name ("DejaVuSans" -> DejaVuSans.ttf) in the search path: the
// assets' fonts/ folder, then the system's font folders (/usr/share/fonts/truetype/dejavu
// holds DejaVuSans.ttf and DejaVuSans-Bold.ttf from the Debian package fonts-dejavu-core).
//
// The atlas starts at 256 x 256 pixels and doubles in height (up to 4096) when full; every
// glyph's uvs change then, and generation() tells texts to rebuild. Main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"

typedef struct _TTF_Font TTF_Font;

namespace mz {

class Material;
class Texture;

class SpriteFont {
public:
    struct Glyph {
        bool drawn = false;  // has pixels in the atlas (a space has none)
        int advance = 0;     // pixels the pen moves on
        // The quad relative to the pen on the baseline, pixels, y up.
        int left = 0, bottom = 0, width = 0, height = 0;
        int atlasX = 0, atlasY = 0;  // the glyph's top-left in the atlas, pixels from the top-left
    };

    static constexpr int kAtlasWidth = 256;
    static constexpr int kMaxAtlasHeight = 4096;

    // The font of that name and pixel size, made once and shared. Null when the file is
    // not in the search path or cannot be opened (logged once per name, with the folders).
    static std::shared_ptr<SpriteFont> Get(std::string_view name, int pixelSize);
    // The folders searched, in order.
    static std::vector<std::filesystem::path> SearchPaths();
    // Replaces the folders (tests); an empty list restores the default.
    static void SetSearchPaths(std::vector<std::filesystem::path> folders);
    // The file of a font name, or none. Names holding path separators or ".." find nothing.
    static std::optional<std::filesystem::path> FindFontFile(std::string_view name);
    static void ClearCache();

    ~SpriteFont();
    SpriteFont(const SpriteFont&) = delete;
    SpriteFont& operator=(const SpriteFont&) = delete;

    const std::string& name() const { return name_; }
    int pixelSize() const { return pixelSize_; }
    int ascent() const { return ascent_; }
    int lineSkip() const { return lineSkip_; }

    // Rasterised on first use. A character the font lacks draws as U+FFFD (or '?').
    const Glyph& GetGlyph(char32_t c);
    // Extra advance between two characters, pixels.
    int Kerning(char32_t previous, char32_t c) const;
    // The uv of an atlas pixel corner (origin bottom-left of the texture).
    Vector2 Uv(int atlasX, int atlasY) const;

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const std::shared_ptr<Material>& material() const { return material_; }
    // Bumped whenever the atlas grows (every uv changes).
    std::uint64_t generation() const { return generation_; }

private:
    SpriteFont(std::string name, int pixelSize, TTF_Font* font);
    Glyph Rasterise(char32_t c);
    bool Place(int w, int h, int& x, int& y);
    void Grow();

    std::string name_;
    int pixelSize_;
    TTF_Font* font_;
    int ascent_ = 0, lineSkip_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<Material> material_;
    std::uint64_t generation_ = 1;
    int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;  // packing cursor, pixels (1 px padding)
    bool fullLogged_ = false;
};

}  // namespace mz
