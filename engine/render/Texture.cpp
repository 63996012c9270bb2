#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <map>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace mz {
namespace {

std::map<std::string, std::shared_ptr<Texture>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<Texture>, std::less<>> cache;
    return cache;
}

// Decodes an image file's bytes into RGBA rows from the top.
bool Decode(const std::string& bytes, int& w, int& h, std::vector<std::uint8_t>& out) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return false;
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return false;
    w = rgba->w;
    h = rgba->h;
    out.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < h; ++y)
        std::memcpy(
            out.data() + static_cast<size_t>(y) * static_cast<size_t>(w) * 4,
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
            static_cast<size_t>(w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

std::shared_ptr<Texture> LoadUncached(std::string_view path) {
    auto bytes = Resources::ReadFile(path);
    if (!bytes) {
        Log::Error("texture " + std::string(path) + ": no such file");
        return nullptr;
    }
    int w = 0, h = 0;
    std::vector<std::uint8_t> pixels;
    if (!Decode(*bytes, w, h, pixels)) {
        Log::Error("texture " + std::string(path) + ": cannot decode (" + IMG_GetError() + ")");
        return nullptr;
    }
    auto t = std::make_shared<Texture>(w, h, std::string(path));
    t->SetPixels(std::move(pixels));
    return t;
}

std::uint64_t NextTextureId() {
    static std::uint64_t next = 1;
    return next++;
}

}  // namespace

Texture::Texture(int width, int height, std::string name)
    : name_(std::move(name)),
      width_(width < 1 ? 1 : width),
      height_(height < 1 ? 1 : height),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0),
      id_(NextTextureId()) {}

std::shared_ptr<Texture> Texture::Load(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto t = LoadUncached(path);
    if (t) cache.emplace(std::string(path), t);
    return t;
}

std::shared_ptr<Texture> Texture::LoadWithAlpha(std::string_view colorPath, std::string_view alphaPath) {
    const std::string key = std::string(colorPath) + "+" + std::string(alphaPath);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto color = LoadUncached(colorPath);
    auto alpha = LoadUncached(alphaPath);
    if (!color) return nullptr;
    if (!alpha || alpha->width() != color->width() || alpha->height() != color->height()) {
        Log::Error("texture " + std::string(alphaPath) + ": missing or not the size of " + std::string(colorPath));
        return nullptr;
    }
    std::vector<std::uint8_t> px = color->pixels();
    for (size_t i = 0; i < px.size(); i += 4) px[i + 3] = alpha->pixels()[i];
    auto t = std::make_shared<Texture>(color->width(), color->height(), key);
    t->SetPixels(std::move(px));
    cache.emplace(key, t);
    return t;
}

void Texture::ClearCache() {
    Cache().clear();
}

void Texture::Forget(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) cache.erase(it);
}

Color32 Texture::GetPixel(int x, int y) const {
    if (x < 0) x = 0;
    if (y < 0) y = 0;
    if (x >= width_) x = width_ - 1;
    if (y >= height_) y = height_ - 1;
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

void Texture::SetPixels(std::vector<std::uint8_t> rgba) {
    if (rgba.size() != pixels_.size()) {
        Log::Error("texture " + name_ + ": SetPixels with the wrong size");
        return;
    }
    pixels_ = std::move(rgba);
    ++version_;
}

void Texture::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    pixels_[i] = c.r;
    pixels_[i + 1] = c.g;
    pixels_[i + 2] = c.b;
    pixels_[i + 3] = c.a;
    ++version_;
}

}  // namespace mz
