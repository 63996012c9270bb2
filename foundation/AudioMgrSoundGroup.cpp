#include "foundation/AudioMgrSoundGroup.h"

#include <cstdint>

#include "engine/Audio.h"
#include "engine/Time.h"

namespace mz {

AudioMgr::SoundGroup::SoundGroup(std::string name, int maximumConcurrency, float minDelay)
    : name(std::move(name)), maximumConcurrency(maximumConcurrency), minDelay(minDelay) {}

bool AudioMgr::SoundGroup::Play(std::shared_ptr<const AudioClip> clip, int times, float delay, float volume) {
    // The gap is measured in real time, so a slowed or paused game cannot bunch hits up.
    const float now = Time::realtimeSinceStartup();
    if (static_cast<int>(running.size()) >= maximumConcurrency) return false;
    if (minDelay > now - lastAction) return false;
    running.push_back(ClipInfo{std::move(clip), times, 0.0f, delay, volume});
    lastAction = now;
    return true;
}

void AudioMgr::SoundGroup::Step(float frameSeconds, Audio& output) {
    // By index: a finished entry is erased and the one moving into its place is
    // examined next. Nothing is added during the walk.
    for (size_t i = 0; i < running.size();) {
        ClipInfo& entry = running[i];
        entry.time -= frameSeconds;
        if (entry.time > 0) {
            ++i;
            continue;
        }
        entry.repeat = static_cast<int>(static_cast<uint32_t>(entry.repeat) - 1u);  // wraps, never overflows
        if (entry.repeat < 0) {
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        output.PlayOneShot(entry.clip, entry.volume * maxVolume);
        // The entry keeps its place until its last play has finished.
        entry.time = entry.clip->length() + (entry.repeat > 0 ? entry.delay : 0.0f);
        ++i;
    }
}

}  // namespace mz
