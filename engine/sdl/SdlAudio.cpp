#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include <string>
#include <string_view>

#include "engine/Log.h"

namespace mz {
namespace {

constexpr int kFrequency = 48000;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;  // about 21 ms at 48 kHz
// SDL's silent "dummy" device sleeps a buffer's length between callbacks, and closing it
// waits for that sleep to end and then two buffers' length more (SDL's drain): a short
// buffer there lets the game close at once (at 256 frames closing took about 15 ms).
constexpr int kDummyBufferFrames = 48;  // 1 ms

// ALSA writes error lines of its own to stderr (eight of them on a machine without a
// sound card). While the device opens they are dropped: Open says in one line what came
// of it. ALSA's own handler is back afterwards. Nothing happens without the library, nor
// in the browser, whose audio is SDL's Web Audio back end.
class QuietAlsaErrors {
public:
#ifdef __EMSCRIPTEN__
    QuietAlsaErrors() = default;
#else
    QuietAlsaErrors() {
        library_ = ::dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (!library_) return;
        set_ = reinterpret_cast<SetHandler>(::dlsym(library_, "snd_lib_error_set_handler"));
        if (set_) set_(&Drop);
    }
    ~QuietAlsaErrors() {
        if (set_) set_(nullptr);
        if (library_) ::dlclose(library_);
    }
#endif
    QuietAlsaErrors(const QuietAlsaErrors&) = delete;
    QuietAlsaErrors& operator=(const QuietAlsaErrors&) = delete;

private:
    // snd_lib_error_handler_t and snd_lib_error_set_handler of <alsa/error.h>.
    using Handler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
    using SetHandler = int (*)(Handler);
    static void Drop(const char*, int, const char*, int, const char*, ...) {}

    void* library_ = nullptr;
    SetHandler set_ = nullptr;
};

}  // namespace

class SdlAudio::Lock {
public:
    explicit Lock(uint32_t device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~Lock() { SDL_UnlockAudioDevice(device_); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    uint32_t device_;
};

std::unique_ptr<SdlAudio> SdlAudio::Open() {
    QuietAlsaErrors quiet;
    const bool ownsSubsystem = SDL_WasInit(SDL_INIT_AUDIO) == 0;
    if (ownsSubsystem && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: sound is off: no audio system (") + SDL_GetError() + ")");
        return nullptr;
    }
    // Made first: SDL takes the callback's user pointer when the device opens.
    std::unique_ptr<SdlAudio> audio(new SdlAudio(ownsSubsystem));
    SDL_AudioSpec want{};
    want.freq = kFrequency;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    const char* driver = SDL_GetCurrentAudioDriver();
    want.samples = driver && std::string_view(driver) == "dummy" ? kDummyBufferFrames : kBufferFrames;
    want.callback = &SdlAudio::Fill;
    want.userdata = audio.get();
    SDL_AudioSpec have{};
    // SDL converts format and channels for us; only the rate follows the device.
    audio->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (audio->device_ == 0) {
        Log::Warning(std::string("audio: sound is off: no output device (") + SDL_GetError() + ")");
        return nullptr;
    }
    // The device starts paused, so the callback cannot yet see the mixer being replaced.
    audio->frequency_ = have.freq;
    audio->channels_ = have.channels;
    audio->mixer_ = AudioMixer(have.freq, have.channels);
    Log::Debug("audio: device open at " + std::to_string(have.freq) + " Hz, " + std::to_string(have.channels) +
               " channels");
    SDL_PauseAudioDevice(audio->device_, 0);
    return audio;
}

SdlAudio::SdlAudio(bool ownsSubsystem) : ownsSubsystem_(ownsSubsystem) {}

SdlAudio::~SdlAudio() {
    // After SDL_Quit the device is already gone and must not be touched.
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) return;
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Fill(void* self, uint8_t* stream, int bytes) {
    auto* audio = static_cast<SdlAudio*>(self);
    auto* out = reinterpret_cast<float*>(stream);
    const int frames = bytes / static_cast<int>(sizeof(float)) / audio->channels_;
    audio->mixer_.Mix(out, frames);
}

void SdlAudio::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) {
    Lock lock(device_);
    mixer_.PlayOneShot(std::move(clip), volume);
}

void SdlAudio::StartMain(std::shared_ptr<const AudioClip> clip, float volume, int64_t startSample) {
    Lock lock(device_);
    mixer_.StartMain(std::move(clip), volume, startSample);
}

void SdlAudio::SeekMain(int64_t sample) {
    Lock lock(device_);
    mixer_.SeekMain(sample);
}

void SdlAudio::StopMain() {
    Lock lock(device_);
    mixer_.StopMain();
}

bool SdlAudio::IsMainPlaying() const {
    Lock lock(device_);
    return mixer_.IsMainPlaying();
}

}  // namespace mz
