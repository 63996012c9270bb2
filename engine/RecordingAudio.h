#pragma once
// The headless output: plays nothing and records every call with the frame it came
// in, so tests can see what would have been heard. It also keeps the main clip's
// position on a clock (by default the current world's real time, which a stepped
// world moves by its frames), so IsMainPlaying turns false when the clip would end.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Audio.h"

namespace mz {

enum class AudioAction { OneShot, Start, Seek, Stop };

struct AudioRecord {
    AudioAction action;
    int frame;           // the world's frame count at the call (0 without a world)
    std::string clip;    // clip name; for Seek and Stop the main clip's, empty if none
    float volume = 0;    // OneShot and Start
    int64_t sample = 0;  // Start and Seek: frame position in the clip
};

class RecordingAudio final : public Audio {
public:
    // A long headless run would otherwise grow without end; the oldest records go first.
    static constexpr size_t kMaxRecords = 4096;

    using Clock = std::function<double()>;  // seconds
    explicit RecordingAudio(Clock clock = {});

    const std::deque<AudioRecord>& records() const { return records_; }
    void Clear() { records_.clear(); }

    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) override;
    void StartMain(std::shared_ptr<const AudioClip> clip, float volume, int64_t startSample) override;
    void SeekMain(int64_t sample) override;
    void StopMain() override;
    bool IsMainPlaying() const override;

private:
    void Record(AudioAction action, std::string clip, float volume, int64_t sample);
    // The main clip's frame position now (fractional).
    double MainPosition() const;

    Clock clock_;
    std::deque<AudioRecord> records_;
    std::shared_ptr<const AudioClip> main_;
    bool mainPlaying_ = false;
    int64_t mainFrom_ = 0;  // position at mainSince_
    double mainSince_ = 0;  // clock time of the last start or seek
};

}  // namespace mz
