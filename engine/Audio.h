#pragma once
// The sound output of the program: one-shot effects, mixed freely on top of each
// other, and one main clip that can be started at a position, moved and stopped.
//
// Back ends: SdlAudio (engine/sdl) on a real device, installed by the desktop shell,
// and RecordingAudio, the default, which plays nothing and records every call (the
// headless runs and the tests). Main thread only: a back end that mixes on another
// thread keeps its own lock.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/AudioClip.h"

namespace mz {

class Audio {
public:
    virtual ~Audio() = default;

    // The output in use; a RecordingAudio until another one is installed.
    static Audio& Current();
    // Installs `audio` and returns the previous output (null if none was made yet).
    // Null makes the next Current() create a fresh RecordingAudio.
    static std::unique_ptr<Audio> Use(std::unique_ptr<Audio> audio);

    // The packaged clip sounds/<name>.wav. Null, with a warning, when it is missing or
    // cannot be decoded. Every call reads the file again: callers keep their clips.
    static std::shared_ptr<const AudioClip> LoadClip(std::string_view name);

    // Plays the whole clip once, at `volume` (a gain, 1 = as recorded).
    virtual void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) = 0;

    // The main clip: starts `clip` from frame `startSample` at `volume`, replacing the
    // one under way. It stops by itself at the clip's end.
    virtual void StartMain(std::shared_ptr<const AudioClip> clip, float volume, int64_t startSample) = 0;
    // Moves the main clip to frame `sample`; past the end it is over. Nothing while it
    // is not playing.
    virtual void SeekMain(int64_t sample) = 0;
    virtual void StopMain() = 0;
    // Whether the main clip is under way (one-shots do not count).
    virtual bool IsMainPlaying() const = 0;
};

}  // namespace mz
