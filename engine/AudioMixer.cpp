/*
 * Keeps a position for each sound and adds the sounds together on demand. The control calls
 * create, move or stop voices; Mix advances them and only marks the finished ones as done, without
 * releasing their clips. Finished one-shots stay in the list until the next PlayOneShot sweeps
 * them out, and the main voice keeps its clip until StartMain replaces it.
 */
#include "engine/AudioMixer.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace mz {
namespace {

// Gains beyond 0..1 (bad settings data) would only distort.
float ClampGain(float volume) {
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

AudioMixer::AudioMixer(int frequency, int channels) : frequency_(frequency), channels_(channels) {
    assert(frequency > 0 && channels > 0);
}

void AudioMixer::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) {
    Sweep();
    if (!clip || clip->samples() == 0) return;
    oneShots_.push_back(Voice{std::move(clip), 0.0, ClampGain(volume), false});
}

void AudioMixer::StartMain(std::shared_ptr<const AudioClip> clip, float volume, int64_t startSample) {
    if (!clip) return;
    main_ = Voice{std::move(clip), static_cast<double>(std::max<int64_t>(startSample, 0)), ClampGain(volume), false};
}

void AudioMixer::SeekMain(int64_t sample) {
    if (IsMainPlaying()) main_.position = static_cast<double>(std::max<int64_t>(sample, 0));
}

void AudioMixer::StopMain() {
    // Only the flag changes: the clip stays held, and a later SeekMain does nothing because
    // IsMainPlaying is now false.
    main_.done = true;
}

bool AudioMixer::IsMainPlaying() const {
    // The position is checked as well as the flag, since SeekMain can put it past the end before
    // Mix has had a chance to set done.
    return !main_.done && main_.clip && main_.position < static_cast<double>(main_.clip->samples());
}

int AudioMixer::oneShotCount() const {
    return static_cast<int>(std::count_if(oneShots_.begin(), oneShots_.end(), [](const Voice& v) { return !v.done; }));
}

void AudioMixer::Sweep() {
    std::erase_if(oneShots_, [](const Voice& v) { return v.done; });
}

void AudioMixer::Mix(float* out, int frames) {
    std::fill(out, out + static_cast<size_t>(frames) * channels_, 0.0f);
    // The flag also covers the state before any StartMain, when main_ has no clip and MixVoice
    // would dereference null.
    if (!main_.done) MixVoice(main_, out, frames);
    for (Voice& voice : oneShots_)
        if (!voice.done) MixVoice(voice, out, frames);
    // Clipped once after the whole sum, not per voice: 0.8 + 0.7 - 0.6 comes out as 0.9, where
    // clipping along the way would give 0.4.
    for (size_t i = 0; i < static_cast<size_t>(frames) * channels_; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::MixVoice(Voice& voice, float* out, int frames) const {
    const AudioClip& clip = *voice.clip;
    const std::vector<float>& data = clip.data();
    const int64_t length = clip.samples();
    const int inChannels = clip.channels();
    // Clip frames per output frame. A 22050 Hz clip on a 44100 Hz output steps by 0.5, so
    // positions run 0, 0.5, 1, and the one at 0.5 is the average of frames 0 and 1.
    const double step = static_cast<double>(clip.frequency()) / frequency_;
    for (int i = 0; i < frames; ++i) {
        // Tested before any read, so an empty main clip or a seek past the end finishes here
        // without indexing data.
        if (voice.position >= static_cast<double>(length)) {
            voice.done = true;
            return;
        }
        const auto index = static_cast<int64_t>(voice.position);
        const float frac = static_cast<float>(voice.position - static_cast<double>(index));
        const int64_t next = std::min(index + 1, length - 1);  // the last frame is held
        for (int c = 0; c < channels_; ++c) {
            const int source = c % inChannels;  // mono feeds every channel
            const float a = data[static_cast<size_t>(index * inChannels + source)];
            const float b = data[static_cast<size_t>(next * inChannels + source)];
            out[static_cast<size_t>(i) * channels_ + c] += voice.gain * (a + (b - a) * frac);
        }
        voice.position += step;
    }
    if (voice.position >= static_cast<double>(length)) voice.done = true;
}

}  // namespace mz
