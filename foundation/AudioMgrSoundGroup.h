#pragma once
// A group of sounds sharing one limit on plays under way and one minimum gap
// between accepted requests.

#include <memory>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "foundation/AudioMgr.h"
#include "foundation/AudioMgrClipInfo.h"

namespace mz {

class Audio;

class AudioMgr::SoundGroup {
public:
    SoundGroup(std::string name, int maximumConcurrency, float minDelay);

    // Accepts a request of `times` plays `delay` seconds apart at `volume`, unless the
    // group is full or the last accepted request is less than minDelay seconds of real
    // time ago. A refused request is dropped.
    bool Play(std::shared_ptr<const AudioClip> clip, int times, float delay, float volume);
    // The per-frame step: counts down every entry by `frameSeconds`, starts the plays
    // that are due on `output` and drops the entries whose last play has finished.
    void Step(float frameSeconds, Audio& output);

    std::string name;
    int maximumConcurrency;
    float minDelay;        // seconds; -1 = no minimum gap
    float lastAction = 0;  // real time since start-up of the last accepted request
    std::vector<ClipInfo> running;
};

}  // namespace mz
