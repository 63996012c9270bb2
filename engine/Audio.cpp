/*
 * Keeps the installed output in one function-local static, and turns a clip name into decoded
 * samples through Resources::ReadFile and AudioClip::FromWav. The reference from Current() lasts
 * only as long as that output, so it must not be kept past the point where the pointer returned by
 * Use() is dropped.
 */
#include "engine/Audio.h"

#include <string>

#include "engine/Log.h"
#include "engine/RecordingAudio.h"
#include "engine/Resources.h"

namespace mz {
namespace {

std::unique_ptr<Audio>& Installed() {
    static std::unique_ptr<Audio> audio;
    return audio;
}

}  // namespace

Audio& Audio::Current() {
    auto& audio = Installed();
    if (!audio) audio = std::make_unique<RecordingAudio>();
    return *audio;
}

std::unique_ptr<Audio> Audio::Use(std::unique_ptr<Audio> audio) {
    // Moved out before the slot is overwritten; assigning first would destroy the old output and
    // leave nothing to return.
    std::unique_ptr<Audio> previous = std::move(Installed());
    Installed() = std::move(audio);
    return previous;
}

std::shared_ptr<const AudioClip> Audio::LoadClip(std::string_view name) {
    const std::string path = "sounds/" + std::string(name) + ".wav";
    const std::optional<std::string> bytes = Resources::ReadFile(path);
    if (!bytes) {
        Log::Warning("audio: missing clip " + path);
        return nullptr;
    }
    std::string error;
    auto clip = AudioClip::FromWav(std::string(name), *bytes, &error);
    if (!clip) Log::Warning("audio: cannot read " + path + ": " + error);
    return clip;
}

}  // namespace mz
