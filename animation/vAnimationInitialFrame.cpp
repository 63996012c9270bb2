/*
 * Copies a rest value's stored fields and clears the bindings, which belong to one animator's
 * hierarchy.
 */
#include "animation/vAnimationInitialFrame.h"

namespace mz {

void vAnimationInitialFrame::CopyFrom(const vAnimationInitialFrame& src) {
    vec3 = src.vec3;
    str = src.str;
    gameObjectName = src.gameObjectName;
    type = src.type;
    gameObjectObj.Reset();
    gameObjectVirtual = nullptr;
}

}  // namespace mz
