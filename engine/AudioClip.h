#pragma once
// A decoded sound: interleaved float samples in -1..1 at the file's own rate.
// Immutable once made, so the audio thread may read it while the main thread holds it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mz {

class AudioClip {
public:
    // `samples` holds frames × channels values, interleaved.
    AudioClip(std::string name, int frequency, int channels, std::vector<float> samples);

    // Decodes a RIFF/WAVE file: integer PCM of 8, 16, 24 or 32 bits, or 32-bit float,
    // mono or stereo. Null for anything else, with the reason in `error` when given.
    static std::shared_ptr<const AudioClip> FromWav(std::string name, std::string_view bytes,
                                                    std::string* error = nullptr);

    const std::string& name() const { return name_; }
    int frequency() const { return frequency_; }  // frames per second
    int channels() const { return channels_; }
    // Length in frames (samples per channel).
    int64_t samples() const { return frames_; }
    // Length in seconds.
    float length() const { return static_cast<float>(static_cast<double>(frames_) / frequency_); }
    const std::vector<float>& data() const { return data_; }

private:
    std::string name_;
    int frequency_;
    int channels_;
    int64_t frames_;
    std::vector<float> data_;
};

}  // namespace mz
