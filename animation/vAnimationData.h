#pragma once
// One named keyframe animation of a sprite hierarchy. Its address is its identity:
// merged frames are cached per animation data object.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "animation/vAnimationGameObject.h"

namespace mz {

class vAnimationData {
public:
    enum class RepeatMode : std::int32_t { Once = 0, Forever = 1, PingPong = 2, Twice = 3 };
    static constexpr std::array<RepeatMode, 4> REPEAT_MODES = {RepeatMode::Once, RepeatMode::Forever,
                                                               RepeatMode::PingPong, RepeatMode::Twice};

    void CopyFrom(const vAnimationData& src);

    std::string name;
    float length = 0;      // seconds; above 0 for every animation that is played
    int lengthFrames = 0;  // kept with the data; playback does not read it
    RepeatMode repeatMode = RepeatMode::Once;
    bool crossfadeDisabled = false;
    std::vector<vAnimationGameObject> gameObjects;
};

}  // namespace mz
