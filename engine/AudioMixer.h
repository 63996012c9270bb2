#pragma once
// Sums the sounds under way into an output buffer: any number of one-shots and one
// main clip, each resampled to the output rate (linear interpolation) and scaled by
// its gain, the sum clipped to -1..1.
//
// Not thread-safe by itself: a back end that calls Mix from its audio thread holds
// its own lock around every call. Clips are only released by the calls other than
// Mix, so no memory is freed on the audio thread.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/AudioClip.h"

namespace mz {

class AudioMixer {
public:
    // Output format: `frequency` frames per second, `channels` interleaved floats a frame.
    AudioMixer(int frequency, int channels);

    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume);
    void StartMain(std::shared_ptr<const AudioClip> clip, float volume, int64_t startSample);
    void SeekMain(int64_t sample);
    void StopMain();
    bool IsMainPlaying() const;
    // One-shots still sounding.
    int oneShotCount() const;

    // Overwrites `out` (frames × channels floats) with the next `frames` frames of the
    // mix and moves every sound on.
    void Mix(float* out, int frames);

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double position = 0;  // in clip frames
        float gain = 0;
        bool done = true;
    };
    void MixVoice(Voice& voice, float* out, int frames) const;
    // Forgets finished one-shots.
    void Sweep();

    int frequency_;
    int channels_;
    std::vector<Voice> oneShots_;
    Voice main_;
};

}  // namespace mz
