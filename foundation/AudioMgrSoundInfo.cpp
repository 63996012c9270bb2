/*
 * Resolves a sound's clip by name at first use and remembers the outcome, failures included, so
 * later calls skip the load.
 */
#include "foundation/AudioMgrSoundInfo.h"

#include "engine/Audio.h"

namespace mz {

// Members initialise in declaration order, so name is copied before the parameter is moved into
// clipName.
AudioMgr::SoundInfo::SoundInfo(std::string name, float volume, SoundGroup* soundGroup)
    : name(name), volume(volume), clipName(std::move(name)), soundGroup(soundGroup) {}

const std::shared_ptr<const AudioClip>& AudioMgr::SoundInfo::clip() {
    if (!loaded_) {
        _clip = Audio::LoadClip(clipName);  // logs a missing or broken file
        loaded_ = true;
    }
    return _clip;
}

}  // namespace mz
