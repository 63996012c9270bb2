#pragma once
// A texture: RGBA8 pixels kept on the CPU (for the software renderer, read-back and
// tests), uploaded by the back end on first draw and again after a change. A loaded
// texture reads its file and checks its header when loaded, and decodes (once, into its
// own pixels) when its pixels are first needed: a texture never drawn is never decoded.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace mz {

enum class FilterMode { Point, Bilinear };

// std::allocator, but a resize leaves new bytes as they are (a decoder writes them all):
// a texture's pixels are not zeroed only to be overwritten.
template <class T>
struct DefaultInitAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = DefaultInitAllocator<U>;
    };
    DefaultInitAllocator() noexcept = default;
    template <class U>
    DefaultInitAllocator(const DefaultInitAllocator<U>&) noexcept {}
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

class Texture {
public:
    Texture(int width, int height, std::string name = {});
    virtual ~Texture();

    // The largest width or height of a texture file, in pixels. A PNG declaring more is
    // refused from its header, before anything is decoded.
    static constexpr int kMaxFileSide = 8192;
    // Whether the chunks after a PNG's signature run whole to its IEND chunk: a file cut
    // short is refused before anything decodes it (the signature is the decoder's to check).
    static bool PngChunksComplete(std::span<const std::uint8_t> bytes);

    // assets/<relativePath> (PNG), loaded once and shared; null (logged) when missing, not
    // a PNG, cut short or declaring an oversized image. Decoded on first use, straight
    // into the texture's pixels; a body that then fails to decode is logged and leaves
    // the texture transparent.
    static std::shared_ptr<Texture> Load(std::string_view relativePath);
    // Why the last load that failed failed, naming the file ("" before any failure).
    static const std::string& LastLoadError();
    // A colour PNG plus a separate alpha PNG (its red channel), combined at load.
    static std::shared_ptr<Texture> LoadWithAlpha(std::string_view colorPath, std::string_view alphaPath);
    static void ClearCache();
    // Drops one cached texture: its memory goes with its last holder, and a later Load
    // reads the file again.
    static void Forget(std::string_view path);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filterMode() const { return filter_; }
    void SetFilterMode(FilterMode f) { filter_ = f; }

    // Row-major from the top row, 4 bytes per pixel (r, g, b, a).
    using Pixels = std::vector<std::uint8_t, DefaultInitAllocator<std::uint8_t>>;
    const Pixels& pixels() const {
        if (pending_) Decode();
        return pixels_;
    }
    // Whether the pixels of a loaded texture have been decoded yet (always true for
    // others).
    bool decoded() const { return !pending_; }
    Color32 GetPixel(int x, int y) const;
    void SetPixels(std::vector<std::uint8_t> rgba);  // size must be width * height * 4
    void SetPixel(int x, int y, Color32 c);
    // Bumped on every change so the back end knows to upload again.
    std::uint64_t version() const { return version_; }
    // Unique for the process: back ends key their uploads by it, never by address.
    std::uint64_t id() const { return id_; }

private:
    // The file (and alpha file) a loaded texture decodes from.
    struct Pending;
    struct Undecoded {};
    Texture(Undecoded, int width, int height, std::string name);

    // Reads and checks a PNG of the assets into a new, undecoded texture (not cached).
    static std::shared_ptr<Texture> LoadFile(std::string_view path);
    void Decode() const;

    std::string name_;
    int width_, height_;
    FilterMode filter_ = FilterMode::Bilinear;
    mutable Pixels pixels_;
    mutable std::unique_ptr<Pending> pending_;
    std::uint64_t version_ = 1;
    std::uint64_t id_;
};

// A texture that cameras can draw into (its pixels are filled by the back end after
// the frame that drew into it).
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, std::string name = {}) : Texture(width, height, std::move(name)) {}
};

}  // namespace mz
