#pragma once
// Writes mono samples as a 16-bit PCM RIFF/WAVE file.

#include <filesystem>
#include <string>
#include <vector>

namespace mz::soundgen {

class WavWriter {
public:
    // The file's bytes: samples in -1..1 (clipped), `rate` frames per second.
    static std::string Encode(const std::vector<float>& samples, int rate);
    // False when the file cannot be written.
    static bool Write(const std::filesystem::path& path, const std::vector<float>& samples, int rate);
};

}  // namespace mz::soundgen
