/*
 * Overwrites one baked frame with the vector and text of another.
 */
#include "animation/vAnimationBakedFrame.h"

namespace mz {

void vAnimationBakedFrame::CopyFrom(const vAnimationBakedFrame& src) {
    vec3 = src.vec3;
    str = src.str;
}

}  // namespace mz
