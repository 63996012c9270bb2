#pragma once
// Writes an Image as an 8-bit RGBA PNG with straight alpha.

#include <filesystem>

#include "tools/artgen/Image.h"

namespace mz::artgen {

class PngWriter {
public:
    // False (with a message on stderr) when the file cannot be written.
    static bool Write(const std::filesystem::path& path, const Image& image);
};

}  // namespace mz::artgen
