#pragma once
// Nudges a decoration 30 local units sideways when it wakes: left when minDiffX is
// negative, else right. The other limits are tuning data carried with it.

#include "engine/Component.h"
#include "engine/Math.h"

namespace mz {

class TiltEffect : public ComponentOf<TiltEffect> {
public:
    float minDiffX = 0, maxDiffX = 0, minDiffY = 0, maxDiffY = 0;
    Vector3 lastAcc{0.0f};

    // Parameters: "minDiffX", "maxDiffX", "minDiffY", "maxDiffY".
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
};

}  // namespace mz
