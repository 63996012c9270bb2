/*
 * Copies timelines in depth and looks up their baked frames. The frame arrays sit behind shared
 * pointers, so plain assignment shares them, while CopyFrom builds new ones record by record.
 */
#include "animation/vAnimationTimeline.h"

#include <algorithm>

namespace mz {

std::string_view vAnimationTimeline::TypeName(TimelineType type) {
    switch (type) {
        case TimelineType::Position:
            return "Position";
        case TimelineType::Scale:
            return "Scale";
        case TimelineType::Rotation:
            return "Rotation";
        case TimelineType::SpriteName:
            return "SpriteName";
    }
    return {};
}

vAnimationTimeline::vAnimationTimeline()
    : keyframes(std::make_shared<std::vector<vAnimationKeyframe>>()),
      bakedFrames(std::make_shared<std::vector<vAnimationBakedFrame>>()) {}

void vAnimationTimeline::CopyFrom(const vAnimationTimeline& src) {
    type = src.type;
    // New arrays are made instead of refilling the present ones, which bound copies may still
    // share.
    keyframes = std::make_shared<std::vector<vAnimationKeyframe>>();
    bakedFrames = std::make_shared<std::vector<vAnimationBakedFrame>>();
    if (src.keyframes) {
        keyframes->resize(src.keyframes->size());
        for (size_t i = 0; i < src.keyframes->size(); ++i) (*keyframes)[i].CopyFrom((*src.keyframes)[i]);
    }
    if (src.bakedFrames) {
        bakedFrames->resize(src.bakedFrames->size());
        for (size_t i = 0; i < src.bakedFrames->size(); ++i) (*bakedFrames)[i].CopyFrom((*src.bakedFrames)[i]);
    }
    gameObjectObj.Reset();
    gameObjectVirtual = nullptr;
}

// With 10 baked frames, index 12 gives frame 9 and index -1 gives frame 0.
const vAnimationBakedFrame& vAnimationTimeline::Frame(int frame) const {
    // Static, so that the returned reference stays valid after the call.
    static const vAnimationBakedFrame empty;
    if (!bakedFrames || bakedFrames->empty()) return empty;
    const int last = static_cast<int>(bakedFrames->size()) - 1;
    return (*bakedFrames)[static_cast<size_t>(std::clamp(frame, 0, last))];
}

}  // namespace mz
