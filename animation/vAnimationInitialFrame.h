#pragma once
// The rest value of one property of one named object: shown for the properties an
// animation does not animate, and the list of objects a merged mesh is made of.

#include <string>

#include "animation/vAnimationTimeline.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace mz {

class vAnimationInitialFrame {
public:
    // Stored fields only; the bindings are left empty.
    void CopyFrom(const vAnimationInitialFrame& src);

    Vector3 vec3{0.0f};
    std::string str;
    std::string gameObjectName;
    Ref<GameObject> gameObjectObj;                // binding (not stored)
    vVirtualObject* gameObjectVirtual = nullptr;  // binding (not stored)
    vAnimationTimeline::TimelineType type = vAnimationTimeline::TimelineType::Position;
};

}  // namespace mz
