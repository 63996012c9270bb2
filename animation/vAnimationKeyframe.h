#pragma once
// An authoring key of a timeline: a value at a frame number, eased towards the next key.
// Playback reads only baked frames; the loader bakes keys into them.

#include <string>

#include "animation/vEasing.h"
#include "engine/Math.h"

namespace mz {

class vAnimationKeyframe {
public:
    void CopyFrom(const vAnimationKeyframe& src);

    Vector3 vec3{0.0f};
    std::string str;  // sprite name
    int time = 0;     // frame number at the collection's fps
    vEasing::EaseType easing = vEasing::EaseType::easeInOutSine;
};

}  // namespace mz
