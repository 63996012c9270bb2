/*
 * Replaces all contents with new records filled from src, which must be another object, as the
 * lists here are cleared first.
 */
#include "animation/vAnimationCollectionDefinition.h"

namespace mz {

void vAnimationCollectionDefinition::CopyFrom(const vAnimationCollectionDefinition& src) {
    scale = src.scale;
    fps = src.fps;
    doNotBatch = src.doNotBatch;
    anims.clear();
    anims.reserve(src.anims.size());
    for (const auto& a : src.anims) {
        auto copy = std::make_shared<vAnimationData>();
        // A null entry becomes a default record, which keeps the indices equal to those in src.
        if (a) copy->CopyFrom(*a);
        anims.push_back(std::move(copy));
    }
    initialState.clear();
    initialState.resize(src.initialState.size());
    for (size_t i = 0; i < src.initialState.size(); ++i) initialState[i].CopyFrom(src.initialState[i]);
    animateAlways = src.animateAlways;
}

}  // namespace mz
