/*
 * The immediate path in AddDestroy and the countdown in Update both end in Fire, whose fired_ flag
 * lets the destruction and the callback happen once.
 */
#include "foundation/DelayedDestroyScript.h"

#include <cassert>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace mz {

void DelayedDestroyScript::AddDestroy(GameObject* target, float delay, Callback callback) {
    assert(target && "AddDestroy needs an object");
    // Each call adds its own component, so two requests on one object count down separately and
    // the shorter one destroys it first.
    target->AddComponent<DelayedDestroyScript>()->AddDestroy(delay, std::move(callback));
}

void DelayedDestroyScript::AddDestroy(float delaySeconds, Callback onDestroyed) {
    delay = delaySeconds;
    callback = std::move(onDestroyed);
    if (delay <= 0) Fire();
}

void DelayedDestroyScript::Update() {
    if (fired_) return;
    delay -= Time::deltaTime();
    if (delay <= 0) Fire();
}

void DelayedDestroyScript::Fire() {
    // Once only: the object is still here until the end of the frame.
    if (fired_) return;
    fired_ = true;
    GameObject& go = gameObject();
    go.world().Destroy(&go);
    if (callback) callback();
}

}  // namespace mz
