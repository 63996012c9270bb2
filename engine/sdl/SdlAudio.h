#pragma once
// The audio output on an SDL2 device. SDL calls the mix from its own audio thread
// (the program's only other thread); every call here takes the device lock
// (SDL_LockAudioDevice) around the mixer, so the mixer state is never seen half made.

#include <cstdint>
#include <memory>

#include "engine/Audio.h"
#include "engine/AudioMixer.h"

namespace mz {

class SdlAudio final : public Audio {
public:
    // Opens the default output device and starts it. Null, with one warning line that
    // sound is off, when there is no usable device (the game then goes on silent); the
    // audio library's own error lines are kept off the terminal meanwhile.
    static std::unique_ptr<SdlAudio> Open();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    int frequency() const { return frequency_; }  // of the device, frames per second

    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) override;
    void StartMain(std::shared_ptr<const AudioClip> clip, float volume, int64_t startSample) override;
    void SeekMain(int64_t sample) override;
    void StopMain() override;
    bool IsMainPlaying() const override;

private:
    explicit SdlAudio(bool ownsSubsystem);
    // SDL's callback, on the audio thread, with the device lock held by SDL.
    static void Fill(void* self, uint8_t* stream, int bytes);

    // RAII for SDL_LockAudioDevice.
    class Lock;

    uint32_t device_ = 0;
    int frequency_ = 0;
    int channels_ = 0;
    bool ownsSubsystem_;      // we initialised SDL's audio and shut it down again
    AudioMixer mixer_{1, 1};  // replaced by the device's format once it is open
};

}  // namespace mz
