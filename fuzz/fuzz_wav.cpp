// Arbitrary bytes through the WAV reader and the mixer: no crash, no sanitizer report;
// a decoded clip is consistent (whole frames, samples in -1..1) and mixes to samples
// in -1..1 at any position.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto clip = mz::AudioClip::FromWav("fuzz", bytes);
    if (!clip) return 0;
    if (clip->data().size() != static_cast<size_t>(clip->samples()) * clip->channels()) std::abort();
    for (float s : clip->data())
        if (!(s >= -1.0f && s <= 1.0f)) std::abort();

    mz::AudioMixer mixer(48000, 2);
    mixer.PlayOneShot(clip, 1.0f);
    mixer.StartMain(clip, 1.0f, clip->samples() / 2);
    std::vector<float> out(256 * 2);
    for (int block = 0; block < 4; ++block) {
        mixer.Mix(out.data(), 256);
        for (float s : out)
            if (!(s >= -1.0f && s <= 1.0f)) std::abort();
    }
    return 0;
}
