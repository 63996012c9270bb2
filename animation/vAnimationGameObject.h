#pragma once
// The timelines of one animated object, found by name below the animator's object.

#include <string>
#include <vector>

#include "animation/vAnimationTimeline.h"

namespace mz {

class vAnimationGameObject {
public:
    // Reserved for the animator's own object; our animators enter no object under it.
    static constexpr const char* ROOT = "<ROOT>";

    void CopyFrom(const vAnimationGameObject& src);

    std::string name;
    std::vector<vAnimationTimeline> timelines;
};

}  // namespace mz
