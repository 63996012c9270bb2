/*
 * Logs audio requests and derives the main clip's position from a clock, playing nothing.
 * StartMain and SeekMain store a sample together with the clock time at which it applied, and
 * MainPosition extrapolates from that pair, so the two must change together. The clip counts as
 * finished once the position reaches its length.
 */
#include "engine/RecordingAudio.h"

#include "engine/World.h"

namespace mz {
namespace {

double WorldRealTime() {
    return World::HasCurrent() ? World::Current().realtimeSinceStartup() : 0.0;
}
int WorldFrame() {
    return World::HasCurrent() ? World::Current().frameCount() : 0;
}

}  // namespace

RecordingAudio::RecordingAudio(Clock clock) : clock_(clock ? std::move(clock) : Clock(WorldRealTime)) {}

void RecordingAudio::Record(AudioAction action, std::string clip, float volume, int64_t sample) {
    if (records_.size() == kMaxRecords) records_.pop_front();
    records_.push_back(AudioRecord{action, WorldFrame(), std::move(clip), volume, sample});
}

void RecordingAudio::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) {
    if (!clip) return;
    Record(AudioAction::OneShot, clip->name(), volume, 0);
}

void RecordingAudio::StartMain(std::shared_ptr<const AudioClip> clip, float volume, int64_t startSample) {
    if (!clip) return;
    Record(AudioAction::Start, clip->name(), volume, startSample);
    main_ = std::move(clip);
    mainPlaying_ = true;
    mainFrom_ = startSample < 0 ? 0 : startSample;
    mainSince_ = clock_();
}

void RecordingAudio::SeekMain(int64_t sample) {
    Record(AudioAction::Seek, main_ ? main_->name() : std::string(), 0, sample);
    // A seek on a stopped or finished clip is logged but does not revive it.
    if (!IsMainPlaying()) return;
    mainFrom_ = sample < 0 ? 0 : sample;
    mainSince_ = clock_();
}

void RecordingAudio::StopMain() {
    Record(AudioAction::Stop, main_ ? main_->name() : std::string(), 0, 0);
    mainPlaying_ = false;
}

double RecordingAudio::MainPosition() const {
    // Requires main_, which IsMainPlaying tests first. From sample 1000 at 44100 Hz, half a second
    // later gives 1000 + 0.5 * 44100 = 23050.
    return static_cast<double>(mainFrom_) + (clock_() - mainSince_) * main_->frequency();
}

bool RecordingAudio::IsMainPlaying() const {
    return mainPlaying_ && main_ && MainPosition() < static_cast<double>(main_->samples());
}

}  // namespace mz
