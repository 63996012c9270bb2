#pragma once
// One animated property of one object: its baked frames at the collection's fps (and
// the authoring keys they came from). The stored timelines never change; an animator
// makes bound copies that share the frame arrays and point at the real object and its
// mirror node.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "animation/vAnimationBakedFrame.h"
#include "animation/vAnimationKeyframe.h"
#include "engine/Ref.h"

namespace mz {

class GameObject;
class vVirtualObject;

class vAnimationTimeline {
public:
    enum class TimelineType : std::int32_t { Position = 0, Scale = 1, Rotation = 2, SpriteName = 3 };
    static constexpr std::array<TimelineType, 4> TIMELINE_TYPES = {TimelineType::Position, TimelineType::Scale,
                                                                   TimelineType::Rotation, TimelineType::SpriteName};
    // The enumerator's name, as used in "object#Type" keys; empty for an unknown value.
    static std::string_view TypeName(TimelineType type);

    vAnimationTimeline();

    // Deep copy of the stored fields (new arrays of new records); no bindings.
    void CopyFrom(const vAnimationTimeline& src);
    // Baked frame `frame`, the index clamped into the array; an empty frame when there is none.
    const vAnimationBakedFrame& Frame(int frame) const;

    TimelineType type = TimelineType::Position;
    Ref<GameObject> gameObjectObj;                // binding: the real object (not stored)
    vVirtualObject* gameObjectVirtual = nullptr;  // binding: its mirror node (not stored)
    std::shared_ptr<std::vector<vAnimationKeyframe>> keyframes;
    std::shared_ptr<std::vector<vAnimationBakedFrame>> bakedFrames;
};

}  // namespace mz
