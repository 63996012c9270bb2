#pragma once
// The keyframe animations of one animated character or prop, with the rest values of
// its objects. Never changed once loaded: animators that play one collection share it.

#include <memory>
#include <string>
#include <vector>

#include "animation/vAnimationData.h"
#include "animation/vAnimationInitialFrame.h"

namespace mz {

class vAnimationCollectionDefinition {
public:
    // Deep copy: new animation and initial-state records, the same names in animateAlways.
    void CopyFrom(const vAnimationCollectionDefinition& src);

    float scale = 1;  // kept with the data; playback does not read it
    int fps = 50;     // frames per second of the baked frames; above 0
    // The first one gives the pose a batching animator is set up with.
    std::vector<std::shared_ptr<vAnimationData>> anims;
    // Rest values; also the objects merged into the batched mesh.
    std::vector<vAnimationInitialFrame> initialState;
    // Objects posed directly on the real objects every shown frame.
    std::vector<std::string> animateAlways;
    bool doNotBatch = false;  // true: no merged mesh, every object is posed directly
};

}  // namespace mz
