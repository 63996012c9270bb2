#pragma once
// Downloaded image bytes (PNG or JPEG) into a texture. The size an image declares is
// checked before anything is decoded, so a small hostile file cannot claim gigabytes.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/render/Texture.h"

namespace mz {

class ImageDecoder {
public:
    ImageDecoder() = delete;

    // Largest width or height accepted; pixels.
    static constexpr int kMaxSide = 4096;

    // Width and height from a PNG or JPEG header; false for any other or a cut-short header.
    static bool ReadDeclaredSize(std::span<const std::uint8_t> bytes, int& width, int& height);
    // The texture, or null with the reason in `why` (not a PNG or JPEG, too large, cut
    // short, damaged).
    static std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> bytes, std::string name, std::string& why);
};

}  // namespace mz
