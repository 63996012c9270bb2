#include "engine/render/Texture.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace mz {
namespace {

std::map<std::string, std::shared_ptr<Texture>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<Texture>, std::less<>> cache;
    return cache;
}

// Owns libpng's state of one simplified read.
class PngRead {
public:
    PngRead() { image_.version = PNG_IMAGE_VERSION; }
    ~PngRead() { png_image_free(&image_); }
    PngRead(const PngRead&) = delete;
    PngRead& operator=(const PngRead&) = delete;

    png_image& image() { return image_; }
    std::string error() const { return image_.message[0] ? image_.message : "not a PNG"; }

private:
    png_image image_{};
};

std::uint64_t NextTextureId() {
    static std::uint64_t next = 1;
    return next++;
}

std::string& lastLoadError() {
    static std::string error;
    return error;
}

// The line of a failed load, kept for the caller that names what needed the texture.
void loadFailed(std::string line) {
    Log::Error(line);
    lastLoadError() = std::move(line);
}

}  // namespace

bool Texture::PngChunksComplete(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kSignature = 8;
    constexpr std::size_t kChunkFrame = 12;  // length, type and CRC
    std::size_t at = kSignature;
    const std::uint8_t* data = bytes.data();
    while (at <= bytes.size() && bytes.size() - at >= kChunkFrame) {
        const std::uint32_t length = static_cast<std::uint32_t>(data[at]) << 24 |
                                     static_cast<std::uint32_t>(data[at + 1]) << 16 |
                                     static_cast<std::uint32_t>(data[at + 2]) << 8 | data[at + 3];
        if (length > 0x7FFFFFFFu || length > bytes.size() - at - kChunkFrame) return false;
        if (std::memcmp(data + at + 4, "IEND", 4) == 0) return true;
        at += kChunkFrame + length;
    }
    return false;
}

struct Texture::Pending {
    std::string color;  // the PNG file's bytes
    std::string alpha;  // and its alpha file's (its red channel), when it has one
    std::string alphaName;
};

Texture::Texture(int width, int height, std::string name)
    : name_(std::move(name)),
      width_(width < 1 ? 1 : width),
      height_(height < 1 ? 1 : height),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0),
      id_(NextTextureId()) {}

Texture::Texture(Undecoded, int width, int height, std::string name)
    : name_(std::move(name)), width_(width), height_(height), id_(NextTextureId()) {}

Texture::~Texture() = default;

const std::string& Texture::LastLoadError() {
    return lastLoadError();
}

std::shared_ptr<Texture> Texture::LoadFile(std::string_view path) {
    const std::string name(path);
    std::optional<std::string> bytes = Resources::ReadFile(path);
    if (!bytes) {
        loadFailed("texture " + name + ": no such file");
        return nullptr;
    }
    PngRead png;
    png_image& image = png.image();
    // The header only: the declared size is checked before anything is decoded.
    if (!png_image_begin_read_from_memory(&image, bytes->data(), bytes->size())) {
        loadFailed("texture " + name + ": cannot decode (" + png.error() + ")");
        return nullptr;
    }
    if (image.width > static_cast<png_uint_32>(kMaxFileSide) || image.height > static_cast<png_uint_32>(kMaxFileSide)) {
        loadFailed("texture " + name + ": declares " + std::to_string(image.width) + " x " +
                   std::to_string(image.height) + " pixels, more than the " + std::to_string(kMaxFileSide) + " x " +
                   std::to_string(kMaxFileSide) + " a texture may have");
        return nullptr;
    }
    if (!PngChunksComplete(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()))) {
        loadFailed("texture " + name + ": cannot decode (the file is cut short)");
        return nullptr;
    }
    std::shared_ptr<Texture> t(
        new Texture(Undecoded{}, static_cast<int>(image.width), static_cast<int>(image.height), name));
    t->pending_ = std::make_unique<Pending>();
    t->pending_->color = std::move(*bytes);
    return t;
}

namespace {

// Decodes a checked PNG into `out` (width * height * 4 bytes); false (logged) when its
// body is damaged.
bool DecodeInto(const std::string& bytes, const std::string& name, std::uint8_t* out) {
    PngRead png;
    png_image& image = png.image();
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        Log::Error("texture " + name + ": cannot decode (" + png.error() + ")");
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    // 16-bit files without colour-space chunks are taken as sRGB, as 8-bit ones are:
    // their samples are scaled, not converted from linear light.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    if (!png_image_finish_read(&image, nullptr, out, 0, nullptr)) {
        Log::Error("texture " + name + ": cannot decode (" + png.error() + ")");
        return false;
    }
    return true;
}

}  // namespace

void Texture::Decode() const {
    const std::unique_ptr<Pending> pending = std::move(pending_);
    const std::size_t size = static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4;
    pixels_.resize(size);  // not zeroed: the decoder writes every byte, or the fill below does
    if (!DecodeInto(pending->color, name_, pixels_.data())) {
        std::fill(pixels_.begin(), pixels_.end(), 0);
        return;
    }
    if (pending->alpha.empty()) return;
    Pixels alpha;
    alpha.resize(size);
    if (!DecodeInto(pending->alpha, pending->alphaName, alpha.data())) return;
    for (size_t i = 0; i < size; i += 4) pixels_[i + 3] = alpha[i];
}

std::shared_ptr<Texture> Texture::Load(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto t = LoadFile(path);
    if (t) cache.emplace(std::string(path), t);
    return t;
}

std::shared_ptr<Texture> Texture::LoadWithAlpha(std::string_view colorPath, std::string_view alphaPath) {
    const std::string key = std::string(colorPath) + "+" + std::string(alphaPath);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    // A texture of its own (the colour alone may be cached under its name), combined when
    // it is decoded.
    auto t = LoadFile(colorPath);
    if (!t) return nullptr;
    auto alpha = LoadFile(alphaPath);
    if (!alpha || alpha->width() != t->width() || alpha->height() != t->height()) {
        loadFailed("texture " + std::string(alphaPath) + ": missing or not the size of " + std::string(colorPath));
        return nullptr;
    }
    t->pending_->alpha = std::move(alpha->pending_->color);
    t->pending_->alphaName = std::string(alphaPath);
    t->name_ = key;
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
    if (pending_) Decode();
    if (x < 0) x = 0;
    if (y < 0) y = 0;
    if (x >= width_) x = width_ - 1;
    if (y >= height_) y = height_ - 1;
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

void Texture::SetPixels(std::vector<std::uint8_t> rgba) {
    if (rgba.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4) {
        Log::Error("texture " + name_ + ": SetPixels with the wrong size");
        return;
    }
    pending_.reset();
    pixels_.assign(rgba.begin(), rgba.end());
    ++version_;
}

void Texture::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    if (pending_) Decode();
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    pixels_[i] = c.r;
    pixels_[i + 1] = c.g;
    pixels_[i + 2] = c.b;
    pixels_[i + 3] = c.a;
    ++version_;
}

}  // namespace mz
