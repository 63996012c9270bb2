#pragma once
// One accepted play request of a sound group.

#include <memory>

#include "engine/AudioClip.h"
#include "foundation/AudioMgr.h"

namespace mz {

struct AudioMgr::ClipInfo {
    std::shared_ptr<const AudioClip> clip;
    int repeat = 0;    // plays still to start
    float time = 0;    // seconds of frame time to its next step
    float delay = 0;   // seconds between the end of one play and the next start
    float volume = 0;  // fixed when the request was accepted, before the master factor
};

}  // namespace mz
