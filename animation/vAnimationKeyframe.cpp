/*
 * Copies one authoring key field by field, including its easing type.
 */
#include "animation/vAnimationKeyframe.h"

namespace mz {

void vAnimationKeyframe::CopyFrom(const vAnimationKeyframe& src) {
    vec3 = src.vec3;
    str = src.str;
    time = src.time;
    easing = src.easing;
}

}  // namespace mz
