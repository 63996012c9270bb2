/*
 * Copies an object's name and rebuilds its timeline list from deep copies, sharing no frame
 * arrays.
 */
#include "animation/vAnimationGameObject.h"

namespace mz {

void vAnimationGameObject::CopyFrom(const vAnimationGameObject& src) {
    name = src.name;
    timelines.clear();
    timelines.resize(src.timelines.size());
    for (size_t i = 0; i < src.timelines.size(); ++i) timelines[i].CopyFrom(src.timelines[i]);
}

}  // namespace mz
