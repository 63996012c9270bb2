/*
 * Replaces one animation record with a deep copy of another, down to the keys and baked frames, so
 * the two share no arrays.
 */
#include "animation/vAnimationData.h"

namespace mz {

void vAnimationData::CopyFrom(const vAnimationData& src) {
    name = src.name;
    length = src.length;
    lengthFrames = src.lengthFrames;
    repeatMode = src.repeatMode;
    crossfadeDisabled = src.crossfadeDisabled;
    gameObjects.clear();
    gameObjects.resize(src.gameObjects.size());
    for (size_t i = 0; i < src.gameObjects.size(); ++i) gameObjects[i].CopyFrom(src.gameObjects[i]);
}

}  // namespace mz
