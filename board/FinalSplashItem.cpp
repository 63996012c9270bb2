/*
 * Flies its object to a fixed world point and destroys it there. Init measures the whole distance
 * from the present position, so the object must stand at its start before that call.
 */
#include "board/FinalSplashItem.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace mz {

void FinalSplashItem::Init(const Vector3& target, float accel, float maxSpeed) {
    targetPos = target;
    acceleration = accel;
    maxVelocity = maxSpeed;
    shrinkDistance = glm::length(targetPos - transform().position());
    easing = vEasing::GetEasingMethod(vEasing::EaseType::easeInQuart);
}

void FinalSplashItem::Update() {
    if (!easing) return;
    const Vector3 d = targetPos - transform().position();
    const float dist = glm::length(d);
    velocity = std::min(velocity + acceleration * Time::deltaTime(), maxVelocity);
    // Runs from 0 at the start to 1 at the target: with 200 units at Init and 50 left, it is 0.75.
    const float t = shrinkDistance > 0 ? 1 - dist / shrinkDistance : 1;
    transform().SetLocalScale(Vector3(easing->GetValue(1, 0, t)));
    bool arrived = false;
    // A step longer than the way left is cut to it, so the item does not overshoot.
    if (dist < velocity) {
        velocity = dist;
        arrived = true;
    }
    if (dist > 0) transform().SetPosition(transform().position() + d / dist * velocity);
    if (arrived) World::Current().Destroy(&gameObject());
}

}  // namespace mz
