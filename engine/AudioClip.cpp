/*
 * Turns the bytes of a WAV file into one flat array of floats. FromWav finds the format and data
 * chunks, checks the format fields against each other, then converts the data sample by sample.
 * The byte readers do no bounds checks of their own, so the size checks in FromWav must come
 * before the reads that rely on them. Each refusal goes through Fail, which pairs a null clip with
 * a reason.
 */
#include "engine/AudioClip.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <optional>

namespace mz {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxFrequency = 768000;

// The caller makes sure that at + 1 is inside b. Going through uint8_t first keeps a byte of 0x80
// or more from being sign-extended and flooding the upper bits.
uint16_t U16(std::string_view b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}
uint32_t U32(std::string_view b, size_t at) {
    return static_cast<uint32_t>(U16(b, at)) | static_cast<uint32_t>(U16(b, at + 2)) << 16;
}

// One sample of `bytes` bytes at p, little-endian, scaled to -1..1.
float Sample(const char* p, int bytes, bool isFloat) {
    const auto* u = reinterpret_cast<const uint8_t*>(p);
    switch (bytes) {
        case 1:  // 8-bit PCM is unsigned
            return (static_cast<int>(u[0]) - 128) / 128.0f;
        case 2:
            // The cast to int16_t brings in the sign: bytes 00 80 make 0x8000, which becomes
            // -32768 and so -1.0, while FF 7F gives 32767 / 32768, just under 1.
            return static_cast<int16_t>(u[0] | u[1] << 8) / 32768.0f;
        case 3: {
            // Sign-extend through unsigned arithmetic, then reinterpret.
            uint32_t v = u[0] | u[1] << 8 | static_cast<uint32_t>(u[2]) << 16;
            // Bit 23 is the sign of a 24-bit sample. Bytes FF FF FF give 0xFFFFFF, which is filled
            // up to 0xFFFFFFFF and read as -1, not as 16777215.
            if (v & 0x800000u) v |= 0xFF000000u;
            return static_cast<float>(static_cast<int32_t>(v)) / 8388608.0f;
        }
        default: {
            const uint32_t v = u[0] | u[1] << 8 | static_cast<uint32_t>(u[2]) << 16 | static_cast<uint32_t>(u[3]) << 24;
            if (isFloat) {
                float f;
                std::memcpy(&f, &v, sizeof f);
                if (!(f >= -1.0f)) return -1.0f;  // also NaN
                return f > 1.0f ? 1.0f : f;
            }
            return static_cast<float>(static_cast<double>(static_cast<int32_t>(v)) / 2147483648.0);
        }
    }
}

std::shared_ptr<const AudioClip> Fail(std::string* error, const char* reason) {
    if (error) *error = reason;
    return nullptr;
}

}  // namespace

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<float> samples)
    : name_(std::move(name)), frequency_(frequency), channels_(channels), data_(std::move(samples)) {
    assert(frequency > 0 && channels > 0);
    // Set in the body, not the initialiser list: frames_ is declared before data_, so an
    // initialiser for it would read data_ before it is constructed. Leftover values short of a
    // frame are not counted.
    frames_ = static_cast<int64_t>(data_.size() / static_cast<size_t>(channels_));
}

std::shared_ptr<const AudioClip> AudioClip::FromWav(std::string name, std::string_view bytes, std::string* error) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return Fail(error, "not a RIFF/WAVE file");

    // Walk the chunks; the RIFF size is ignored, since writers that stream often leave it wrong.
    std::optional<std::string_view> fmt;
    std::optional<std::string_view> data;
    size_t at = 12;
    // A whole eight-byte header must be left for the id and size reads; a shorter tail is ignored.
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const uint64_t size = U32(bytes, at + 4);
        const size_t body = at + 8;
        // A chunk running past the end is cut at the end of the file (truncated downloads).
        const std::string_view content =
            bytes.substr(body, static_cast<size_t>(std::min<uint64_t>(size, bytes.size() - body)));
        // The first chunk of each kind wins; later duplicates are skipped.
        if (id == "fmt " && !fmt) fmt = content;
        if (id == "data" && !data) data = content;
        // Chunks are padded to an even length, so a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
        // The sum is made in 64 bits and capped at the file size, so a huge size ends the walk
        // instead of wrapping round.
        at = static_cast<size_t>(std::min<uint64_t>(body + size + (size & 1), bytes.size()));
    }
    if (!fmt || fmt->size() < 16) return Fail(error, "no format chunk");
    if (!data) return Fail(error, "no data chunk");

    uint16_t format = U16(*fmt, 0);
    const int channels = U16(*fmt, 2);
    const uint32_t frequency = U32(*fmt, 4);
    const int blockAlign = U16(*fmt, 12);
    const int bits = U16(*fmt, 14);
    if (format == kFormatExtensible) {
        if (fmt->size() < 26) return Fail(error, "short extensible format chunk");
        format = U16(*fmt, 24);  // the first two bytes of the sub-format GUID
    }
    if (format != kFormatPcm && format != kFormatFloat) return Fail(error, "compressed or unknown sample format");
    if (channels != 1 && channels != 2) return Fail(error, "only mono and stereo are supported");
    if (frequency == 0 || frequency > kMaxFrequency) return Fail(error, "bad sample rate");
    const bool isFloat = format == kFormatFloat;
    if (isFloat ? bits != 32 : (bits != 8 && bits != 16 && bits != 24 && bits != 32))
        return Fail(error, "unsupported sample size");
    const int sampleBytes = bits / 8;
    // Besides catching contradictory headers, this makes blockAlign at least 1 for the division
    // below.
    if (blockAlign != channels * sampleBytes) return Fail(error, "block size does not match the sample format");

    // Ten bytes of 16-bit stereo have a block of 4, so they give 2 frames, 4 samples, and 2 bytes
    // left over.
    const size_t frames = data->size() / static_cast<size_t>(blockAlign);  // a partial last frame is dropped
    std::vector<float> samples(frames * static_cast<size_t>(channels));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = Sample(data->data() + i * sampleBytes, sampleBytes, isFloat);
    return std::make_shared<const AudioClip>(std::move(name), static_cast<int>(frequency), channels,
                                             std::move(samples));
}

}  // namespace mz
