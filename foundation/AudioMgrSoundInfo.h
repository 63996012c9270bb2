#pragma once
// A sound of the bank: its clip, loaded at first use, its own volume factor and group.

#include <memory>
#include <string>

#include "engine/AudioClip.h"
#include "foundation/AudioMgr.h"

namespace mz {

class AudioMgr::SoundInfo {
public:
    SoundInfo(std::string name, float volume, SoundGroup* soundGroup);

    // The packaged clip of that name, loaded on the first call and kept. Null when it
    // is missing or broken (logged once).
    const std::shared_ptr<const AudioClip>& clip();

    std::string name;
    float volume;          // the sound's own factor
    std::string clipName;  // the packaged clip, equal to name
    SoundGroup* soundGroup;

private:
    std::shared_ptr<const AudioClip> _clip;
    bool loaded_ = false;
};

}  // namespace mz
