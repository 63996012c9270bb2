#pragma once
// An item that flies to a world target, accelerating up to a top speed (units per
// frame) and shrinking as it nears the target; it removes itself on arrival.

#include <memory>

#include "animation/vEasing.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace mz {

class FinalSplashItem : public Component {
public:
    Vector3 targetPos{0.0f};  // world position
    float acceleration = 0;   // units per frame, per second
    float maxVelocity = 0;    // units per frame
    float shrinkDistance = 0;
    float velocity = 0;  // units per frame
    std::unique_ptr<vEasing::EasingMethod> easing;

    void Init(const Vector3& target, float accel, float maxSpeed);

protected:
    void Update() override;
};

}  // namespace mz
