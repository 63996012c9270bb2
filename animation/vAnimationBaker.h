#pragma once
// Turns a timeline's authoring keys into baked frames: one value per frame number from
// 0 to lastFrame. Between two keys the value moves from the earlier key to the later
// one with the earlier key's ease; before the first key it holds the first value and
// after the last key the last. Sprite names switch at the key's frame.

#include <vector>

#include "animation/vAnimationBakedFrame.h"
#include "animation/vAnimationKeyframe.h"
#include "animation/vAnimationTimeline.h"

namespace mz {

class vAnimationBaker {
public:
    vAnimationBaker() = delete;

    // Keys in any order (sorted by frame here; of two keys on one frame the later one
    // counts). No keys: no frames.
    static std::vector<vAnimationBakedFrame> Bake(vAnimationTimeline::TimelineType type,
                                                  const std::vector<vAnimationKeyframe>& keys, int lastFrame);
};

}  // namespace mz
