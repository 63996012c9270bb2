#pragma once
// One background fish: swims along its local x at `speed` (local units per second) and
// reports when it has passed one of its bounds (0: no bound on that side).

#include "engine/Component.h"

namespace mz {

class MapFish : public ComponentOf<MapFish> {
public:
    float speed = 0;
    float selfDestructMin = 0, selfDestructMax = 0;  // local x

    // Speed, local scale (scale x scaleX, scale, scale) and the "Move" animation from a
    // random point.
    void Init(float speed, float scale, float scaleX);
    void SelfDestruct(float min, float max);
    // Moves by speed x seconds; true when past a bound.
    bool UpdatePos(float seconds);
    // The object's renderer (the animator's merged mesh); false without one.
    bool Enabled() const;
    void SetEnabled(bool on);
};

}  // namespace mz
