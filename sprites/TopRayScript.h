#pragma once
// A light ray that fades in and out on real time (so it runs on while the game is
// paused): each `period` seconds after `delay` its alpha rises 0 -> 1 and falls back,
// eased in and out. A period of 0 or less has no wave: the ray stays dark.

#include "engine/Component.h"
#include "engine/Ref.h"

namespace mz {

class SpriteBase;

class TopRayScript : public ComponentOf<TopRayScript> {
public:
    Ref<SpriteBase> sprite;  // the object's own sprite when not set
    float delay = 0;         // seconds
    float period = 1;        // seconds

    // The triangle wave 0 -> 1 -> 0 at `seconds` into a wave of `period`.
    static float Wave(double seconds, float period);
    // Parameters: "delay", "period".
    void Load(const ComponentParams& params) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace mz
