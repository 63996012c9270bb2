/*
 * Renders characters with SDL_ttf into an atlas texture that fills as they are asked for, with one
 * font object per name and pixel size. Get opens the library on first use, looks for the font file
 * and caches the outcome, failures included. GetGlyph rasterises a character once, Place finds it
 * room on a shelf, and Grow doubles the atlas height when the shelves reach the bottom. Growing
 * swaps the texture and raises generation_, so results of Uv hold only for the generation they
 * were computed in.
 */
#include "engine/toolkit/SpriteFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SharedLibrary.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace mz {
namespace {

// While this is empty the built-in folders are searched; once filled it replaces them and does not
// add to them.
std::vector<std::filesystem::path>& CustomPaths() {
    static std::vector<std::filesystem::path> paths;
    return paths;
}

// Keys look like "DejaVuSans@24". A null entry stands for a font that could not be had.
std::map<std::string, std::shared_ptr<SpriteFont>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<SpriteFont>, std::less<>> cache;
    return cache;
}

// SDL_ttf's functions the fonts use. On the desktop the library is opened when the first
// font is asked for: its tree (FreeType, HarfBuzz and what they need) is a good part of
// the start-up's dynamic linking, and the first frame draws no text. The browser build
// links it.
struct TtfLibrary {
    // decltype takes the signatures from the SDL_ttf header without using the functions, so the
    // desktop build needs no link to the library, and the types still follow the header.
    decltype(&TTF_WasInit) wasInit = nullptr;
    decltype(&TTF_Init) init = nullptr;
    decltype(&TTF_OpenFont) openFont = nullptr;
    decltype(&TTF_CloseFont) closeFont = nullptr;
    decltype(&TTF_SetFontHinting) setFontHinting = nullptr;
    decltype(&TTF_FontAscent) fontAscent = nullptr;
    decltype(&TTF_FontLineSkip) fontLineSkip = nullptr;
    decltype(&TTF_GetFontKerningSizeGlyphs32) kerning = nullptr;
    decltype(&TTF_GlyphIsProvided32) glyphIsProvided = nullptr;
    decltype(&TTF_GlyphMetrics32) glyphMetrics = nullptr;
    decltype(&TTF_RenderGlyph32_Blended) renderGlyph = nullptr;
    bool ok = false;  // every function there and the library started
};

// The lambda runs once, at the first call. A failure is final for the process: later calls return
// the same library with ok false and do not try again.
const TtfLibrary& Ttf() {
    static const TtfLibrary library = [] {
        TtfLibrary l;
#ifdef __EMSCRIPTEN__
        l.wasInit = &TTF_WasInit;
        l.init = &TTF_Init;
        l.openFont = &TTF_OpenFont;
        l.closeFont = &TTF_CloseFont;
        l.setFontHinting = &TTF_SetFontHinting;
        l.fontAscent = &TTF_FontAscent;
        l.fontLineSkip = &TTF_FontLineSkip;
        l.kerning = &TTF_GetFontKerningSizeGlyphs32;
        l.glyphIsProvided = &TTF_GlyphIsProvided32;
        l.glyphMetrics = &TTF_GlyphMetrics32;
        l.renderGlyph = &TTF_RenderGlyph32_Blended;
#else
        SharedLibrary ttf("libSDL2_ttf-2.0.so.0");
        if (!ttf.IsOpen()) {
            Log::Error("fonts: SDL_ttf cannot be loaded (" + ttf.Error() + "); no text is drawn");
            return l;
        }
        ttf.Find(l.wasInit, "TTF_WasInit");
        ttf.Find(l.init, "TTF_Init");
        ttf.Find(l.openFont, "TTF_OpenFont");
        ttf.Find(l.closeFont, "TTF_CloseFont");
        ttf.Find(l.setFontHinting, "TTF_SetFontHinting");
        ttf.Find(l.fontAscent, "TTF_FontAscent");
        ttf.Find(l.fontLineSkip, "TTF_FontLineSkip");
        ttf.Find(l.kerning, "TTF_GetFontKerningSizeGlyphs32");
        ttf.Find(l.glyphIsProvided, "TTF_GlyphIsProvided32");
        ttf.Find(l.glyphMetrics, "TTF_GlyphMetrics32");
        ttf.Find(l.renderGlyph, "TTF_RenderGlyph32_Blended");
        // One test after all the lookups covers every pointer. Returning here leaves ok false,
        // which keeps callers from using a table with gaps.
        if (!ttf.AllFound()) {
            Log::Error("fonts: the SDL_ttf found lacks functions the game uses; no text is drawn");
            return l;
        }
#endif
        // Once per process (the library stays open for good).
        if (l.wasInit() || l.init() == 0) {
            // Also reached when the library was already running: wasInit is then non-zero and init
            // is not called again.
            l.ok = true;
        } else {
            Log::Error(std::string("fonts: SDL_ttf cannot start (") + TTF_GetError() + ")");
        }
        return l;
    }();
    return library;
}

// Has to be true before a pointer from Ttf() is called, since they are null when the library did
// not open. Get asks before it creates a font, so the font's own methods do not ask again.
bool EnsureTtf() {
    return Ttf().ok;
}

// The name becomes part of a path: a separator or ".." could lead out of the font folders, and a
// zero character would cut the path short at c_str(). The test is broad, so "a..b" is refused as
// well.
bool SafeName(std::string_view name) {
    if (name.empty() || name.find("..") != std::string_view::npos) return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

}  // namespace

// The order is the priority, as FindFontFile takes the first match: a font in the game's assets
// wins over a system font of the same name.
std::vector<std::filesystem::path> SpriteFont::SearchPaths() {
    if (!CustomPaths().empty()) return CustomPaths();
    std::vector<std::filesystem::path> paths;
    if (auto root = Resources::AssetRoot(); !root.empty()) paths.push_back(root / "fonts");
    paths.emplace_back("/usr/share/fonts/truetype/dejavu");
    paths.emplace_back("/usr/share/fonts/TTF");
    paths.emplace_back("/usr/share/fonts/dejavu");
    paths.emplace_back("/usr/local/share/fonts");
    return paths;
}

// Affects later searches only. Fonts already cached, and names remembered as missing, stay as they
// are until ClearCache.
void SpriteFont::SetSearchPaths(std::vector<std::filesystem::path> folders) {
    CustomPaths() = std::move(folders);
}

std::optional<std::filesystem::path> SpriteFont::FindFontFile(std::string_view name) {
    if (!SafeName(name)) return std::nullopt;
    const std::string file = std::string(name) + ".ttf";
    for (const auto& folder : SearchPaths()) {
        // With an error code, a folder that is absent or cannot be read counts as having no such
        // file, where the other overload would throw.
        std::error_code ec;
        const auto p = folder / file;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

// Also forgets the remembered failures, so the next Get searches the folders again.
void SpriteFont::ClearCache() {
    Cache().clear();
}

std::shared_ptr<SpriteFont> SpriteFont::Get(std::string_view name, int pixelSize) {
    // Done before the key is built, so that sizes 0 and -5 share the "@1" entry.
    if (pixelSize < 1) pixelSize = 1;
    const std::string key = std::string(name) + "@" + std::to_string(pixelSize);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::shared_ptr<SpriteFont> font;
    if (EnsureTtf()) {
        if (auto file = FindFontFile(name)) {
            if (TTF_Font* f = Ttf().openFont(file->string().c_str(), pixelSize))
                font.reset(new SpriteFont(std::string(name), pixelSize, f));
            else
                Log::Error("font '" + std::string(name) + "': " + file->string() + " cannot be opened (" +
                           TTF_GetError() + ")");
        } else {
            std::string folders;
            for (const auto& p : SearchPaths()) folders += (folders.empty() ? "" : ", ") + p.string();
            Log::Error("font '" + std::string(name) + "': no " + std::string(name) + ".ttf in " + folders +
                       " (DejaVuSans comes with the Debian package fonts-dejavu-core)");
        }
    }
    cache.emplace(key, font);  // a missing font is remembered too: logged once
    return font;
}

// Takes over the opened font, which the destructor closes. The atlas starts square and only its
// height grows later, so Place can measure shelves against kAtlasWidth throughout.
SpriteFont::SpriteFont(std::string name, int pixelSize, TTF_Font* font)
    : name_(std::move(name)), pixelSize_(pixelSize), font_(font) {
    Ttf().setFontHinting(font_, TTF_HINTING_LIGHT);
    ascent_ = Ttf().fontAscent(font_);
    lineSkip_ = Ttf().fontLineSkip(font_);
    texture_ = std::make_shared<Texture>(kAtlasWidth, kAtlasWidth, "font " + name_ + "@" + std::to_string(pixelSize_));
    material_ = std::make_shared<Material>(Shader::Find("Unlit/Transparent Colored"), texture_->name());
    material_->SetMainTexture(texture_);
    material_->SetPixelSnap(true);  // glyphs are rasterised at their drawn pixel size
}

SpriteFont::~SpriteFont() {
    // A font exists only once the library is open; after TTF_Quit its fonts are gone.
    if (font_ && Ttf().wasInit()) Ttf().closeFont(font_);
}

int SpriteFont::Kerning(char32_t previous, char32_t c) const {
    // 0 stands for no character before this one, which leaves nothing to kern against.
    if (!previous) return 0;
    return Ttf().kerning(font_, previous, c);
}

// Turns atlas pixels, counted from the top, into uvs counted from the bottom. The result depends
// on the current height: y 64 gives 0.75 in an atlas 256 high and 0.875 once it has grown to 512.
Vector2 SpriteFont::Uv(int atlasX, int atlasY) const {
    return {static_cast<float>(atlasX) / static_cast<float>(texture_->width()),
            1.0f - static_cast<float>(atlasY) / static_cast<float>(texture_->height())};
}

const SpriteFont::Glyph& SpriteFont::GetGlyph(char32_t c) {
    if (auto it = glyphs_.find(c); it != glyphs_.end()) return it->second;
    char32_t shown = c;
    // Characters the font lacks are shown as U+FFFD if it has that, else as a question mark.
    if (!Ttf().glyphIsProvided(font_, c)) shown = Ttf().glyphIsProvided(font_, 0xFFFD) ? 0xFFFD : U'?';
    if (shown != c) {
        // Goes one level deep at most: U+FFFD is chosen only when provided, and a question mark
        // the font lacks maps to itself. The copy shares the substitute's place in the atlas, so
        // many missing characters take up one spot.
        const Glyph g = GetGlyph(shown);
        return glyphs_.emplace(c, g).first->second;
    }
    // Glyphs that could not be drawn are stored too, so they are not rasterised again at each use.
    return glyphs_.emplace(c, Rasterise(c)).first->second;
}

// Returns what is known at the point of failure: without metrics an empty glyph, without a picture
// one that still has its advance, so that the following text keeps its place.
SpriteFont::Glyph SpriteFont::Rasterise(char32_t c) {
    Glyph g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (Ttf().glyphMetrics(font_, c, &minx, &maxx, &miny, &maxy, &advance) != 0) return g;
    g.advance = advance;
    SDL_Surface* rendered = Ttf().renderGlyph(font_, c, SDL_Color{255, 255, 255, 255});
    if (!rendered) return g;
    // RGBA32 names the byte order in memory on either endianness, which is why alpha is the byte
    // at offset 3 of each pixel.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return g;
    SDL_LockSurface(rgba);
    const auto* px = static_cast<const std::uint8_t*>(rgba->pixels);
    auto alpha = [&](int x, int y) {
        return px[static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch) + static_cast<size_t>(x) * 4 + 3];
    };
    // The inked box of the surface; its rows are measured from the ascent line.
    int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
    // x1 stays -1 when no pixel has any alpha, as with a space. Such a glyph keeps its advance and
    // takes no atlas room.
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x)
            if (alpha(x, y)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 >= 0) {
        const int w = x1 - x0 + 1, h = y1 - y0 + 1;
        int ax = 0, ay = 0;
        if (Place(w, h, ax, ay)) {
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    texture_->SetPixel(ax + x, ay + y, Color32(255, 255, 255, alpha(x0 + x, y0 + y)));
            g.drawn = true;
            g.atlasX = ax;
            g.atlasY = ay;
            g.width = w;
            g.height = h;
            g.left = minx;
            // Rows count downwards and `bottom` counts upwards from the baseline. With ascent 20,
            // a last inked row of 19 gives 0, on the baseline, and a last row of 24 gives -5,
            // below it.
            g.bottom = ascent_ - (y1 + 1);
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return g;
}

// Fills shelves from left to right and from the top down, with one empty pixel between neighbours.
// x and y are written only on success.
bool SpriteFont::Place(int w, int h, int& x, int& y) {
    // A shelf starts at x 1 and needs a free pixel after the glyph, so anything wider than
    // kAtlasWidth - 2 would not fit even an empty one.
    if (w + 2 > kAtlasWidth) return false;
    for (;;) {
        if (shelfX_ + w + 1 > kAtlasWidth) {  // next shelf
            // The tallest glyph sets the shelf's height: a shelf at y 30 whose tallest glyph is 20
            // high is followed by one at 51.
            shelfY_ += shelfHeight_ + 1;
            shelfX_ = 1;
            shelfHeight_ = 0;
        }
        if (shelfY_ + h + 1 <= texture_->height()) break;
        if (texture_->height() >= kMaxAtlasHeight) {
            // Logged once per font, though each further glyph that finds no room fails here.
            if (!fullLogged_) Log::Error("font '" + name_ + "': glyph atlas full; further characters are not drawn");
            fullLogged_ = true;
            return false;
        }
        Grow();
    }
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + 1;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

// The width stays the same, so the old bytes are an exact prefix of the new image and the added
// rows follow as transparent zeros. Each glyph's atlasX and atlasY therefore stay right, while its
// uvs change with the height.
void SpriteFont::Grow() {
    auto bigger = std::make_shared<Texture>(kAtlasWidth, texture_->height() * 2, texture_->name());
    const Texture::Pixels& old = texture_->pixels();
    std::vector<std::uint8_t> pixels(old.begin(), old.end());
    pixels.resize(static_cast<size_t>(bigger->width()) * static_cast<size_t>(bigger->height()) * 4, 0);
    bigger->SetPixels(std::move(pixels));
    texture_ = std::move(bigger);
    // The material still points at the old texture until this call, and would draw without the
    // glyphs added from now on.
    material_->SetMainTexture(texture_);
    // Tells holders of computed uvs that these belong to the former height.
    ++generation_;
}

}  // namespace mz
