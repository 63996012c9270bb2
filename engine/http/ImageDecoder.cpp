#include "engine/http/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <vector>

#include "engine/SharedLibrary.h"

namespace mz {
namespace {

// SDL_image's two decoders. On the desktop the library is opened when the first
// downloaded picture is decoded: its tree (the TIFF, WebP and JPEG libraries and what
// they need) is a good part of the start-up's dynamic linking, and no first frame needs
// it. The browser build links it.
struct ImageLibrary {
    decltype(&IMG_LoadPNG_RW) loadPng = nullptr;
    decltype(&IMG_LoadJPG_RW) loadJpg = nullptr;
    std::string error;  // why the decoders are not there
};

const ImageLibrary& Images() {
    static const ImageLibrary library = [] {
        ImageLibrary l;
#ifdef __EMSCRIPTEN__
        l.loadPng = &IMG_LoadPNG_RW;
        l.loadJpg = &IMG_LoadJPG_RW;
#else
        SharedLibrary images("libSDL2_image-2.0.so.0");
        if (!images.IsOpen()) {
            l.error = "no image decoder (" + images.Error() + ")";
            return l;
        }
        images.Find(l.loadPng, "IMG_LoadPNG_RW");
        images.Find(l.loadJpg, "IMG_LoadJPG_RW");
        if (!images.AllFound()) {
            l.loadPng = nullptr;
            l.loadJpg = nullptr;
            l.error = "no image decoder (the SDL_image found lacks its PNG or JPEG decoder)";
        }
#endif
        return l;
    }();
    return library;
}

std::uint32_t Big32(std::span<const std::uint8_t> b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           std::uint32_t{b[at + 3]};
}

int Big16(std::span<const std::uint8_t> b, std::size_t at) {
    return (int{b[at]} << 8) | int{b[at + 1]};
}

bool ReadPngSize(std::span<const std::uint8_t> b, int& w, int& h) {
    static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Signature, then the IHDR chunk: length, "IHDR", width, height.
    if (b.size() < 24 || std::memcmp(b.data(), kSignature, 8) != 0 || std::memcmp(b.data() + 12, "IHDR", 4) != 0)
        return false;
    const std::uint32_t width = Big32(b, 16), height = Big32(b, 20);
    if (width > 0x7fffffffu || height > 0x7fffffffu) return false;
    w = static_cast<int>(width);
    h = static_cast<int>(height);
    return true;
}

bool ReadJpegSize(std::span<const std::uint8_t> b, int& w, int& h) {
    if (b.size() < 4 || b[0] != 0xff || b[1] != 0xd8) return false;
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xff) return false;
        const std::uint8_t marker = b[at + 1];
        if (marker == 0xff) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0xd8 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {  // no length
            at += 2;
            continue;
        }
        const int length = Big16(b, at + 2);
        if (length < 2) return false;
        // Start-of-frame markers carry the size; C4 (tables), C8 and CC are not frames.
        const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            if (at + 9 > b.size()) return false;
            h = Big16(b, at + 5);
            w = Big16(b, at + 7);
            return true;
        }
        if (marker == 0xda || marker == 0xd9) return false;  // image data before any frame header
        at += 2 + static_cast<std::size_t>(length);
    }
    return false;
}

}  // namespace

bool ImageDecoder::ReadDeclaredSize(std::span<const std::uint8_t> bytes, int& width, int& height) {
    return ReadPngSize(bytes, width, height) || ReadJpegSize(bytes, width, height);
}

std::shared_ptr<Texture> ImageDecoder::Decode(std::span<const std::uint8_t> bytes, std::string name, std::string& why) {
    int w = 0, h = 0;
    const bool png = ReadPngSize(bytes, w, h);
    if (!png && !ReadJpegSize(bytes, w, h)) {
        why = "not a PNG or JPEG image";
        return nullptr;
    }
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) {
        why = "image declares " + std::to_string(w) + " x " + std::to_string(h) + " pixels, more than " +
              std::to_string(kMaxSide) + " a side or none";
        return nullptr;
    }
    // A PNG cut short inside a chunk can keep the decoder reading past its end for good.
    if (png && !Texture::PngChunksComplete(bytes)) {
        why = "damaged image (cut short)";
        return nullptr;
    }
    // The decoder of the format the header names, never the library's guess from the
    // contents: bytes that merely start like a JPEG could be read as another format, at
    // a size no header declared.
    const ImageLibrary& images = Images();
    if (!images.loadPng) {
        why = images.error;
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = rw ? (png ? images.loadPng(rw) : images.loadJpg(rw)) : nullptr;
    if (rw) SDL_RWclose(rw);
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!rgba) {
        why = "damaged image";
        return nullptr;
    }
    if (rgba->w != w || rgba->h != h) {
        SDL_FreeSurface(rgba);
        why = "damaged image (it decodes at another size than it declares)";
        return nullptr;
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w) * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch),
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h, std::move(name));
    SDL_FreeSurface(rgba);
    texture->SetPixels(std::move(pixels));
    return texture;
}

}  // namespace mz
