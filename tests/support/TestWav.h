#pragma once
// WAV file bytes for tests: whole files from a format and raw sample bytes, single
// chunks for hand-made layouts, and silent clips of a given length.

#include <cstdint>
#include <string>
#include <string_view>

namespace mz::test {

inline void PutLe(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A chunk: id, size, body and the pad byte after an odd body.
inline std::string WavChunk(std::string_view id, std::string_view body) {
    std::string out(id);
    PutLe(out, static_cast<uint32_t>(body.size()), 4);
    out += body;
    if (body.size() % 2) out += '\0';
    return out;
}

struct WavFormat {
    uint16_t format = 1;  // 1 integer PCM, 3 float
    uint16_t channels = 1;
    uint32_t rate = 8000;
    uint16_t bits = 16;
    int blockAlign = -1;  // -1: channels × bytes per sample
};

inline std::string WavFmtBody(const WavFormat& f) {
    const int align = f.blockAlign >= 0 ? f.blockAlign : f.channels * f.bits / 8;
    std::string body;
    PutLe(body, f.format, 2);
    PutLe(body, f.channels, 2);
    PutLe(body, f.rate, 4);
    PutLe(body, f.rate * static_cast<uint32_t>(align), 4);
    PutLe(body, static_cast<uint32_t>(align), 2);
    PutLe(body, f.bits, 2);
    return body;
}

// "RIFF" + size + "WAVE" around the given chunks.
inline std::string RiffWave(std::string_view chunks) {
    std::string out = "RIFF";
    PutLe(out, static_cast<uint32_t>(4 + chunks.size()), 4);
    out += "WAVE";
    out += chunks;
    return out;
}

inline std::string WavFile(const WavFormat& format, std::string_view data) {
    return RiffWave(WavChunk("fmt ", WavFmtBody(format)) + WavChunk("data", data));
}

// A mono 16-bit clip of `frames` silent frames at `rate` frames per second.
inline std::string SilentWav(uint32_t rate, uint32_t frames) {
    return WavFile(WavFormat{.rate = rate}, std::string(static_cast<size_t>(frames) * 2, '\0'));
}

}  // namespace mz::test
