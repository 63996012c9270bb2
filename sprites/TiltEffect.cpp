/*
 * Shifts the object once, on waking, by a fixed step whose direction is the sign of a loaded
 * limit.
 */
#include "sprites/TiltEffect.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace mz {

void TiltEffect::Awake() {
    // Load must come first. An x of 10 becomes 40, or -20 when minDiffX is -5.
    Vector3 p = transform().localPosition();
    p.x += minDiffX < 0 ? -30.0f : 30.0f;
    transform().SetLocalPosition(p);
}

void TiltEffect::Load(const ComponentParams& params) {
    minDiffX = params.Float("minDiffX", minDiffX);
    maxDiffX = params.Float("maxDiffX", maxDiffX);
    minDiffY = params.Float("minDiffY", minDiffY);
    maxDiffY = params.Float("maxDiffY", maxDiffY);
}

}  // namespace mz
