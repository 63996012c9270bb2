/*
 * Accumulates frame time, converts it into whole steps and writes the resulting angle to one
 * target transform. Load stores the path that Awake resolves, so it has to run first; with no
 * target, Update still counts steps but turns nothing.
 */
#include "services/PreloadLoading.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace mz {

void PreloadLoading::Load(const ComponentParams& params) {
    spritePath_ = params.String("sprite");
    ROTATION_TIME = params.Float("ROTATION_TIME", ROTATION_TIME);
}

void PreloadLoading::Awake() {
    if (spritePath_.empty()) {
        sprite = Ref<GameObject>(&gameObject());
    } else if (Transform* t = transform().Find(spritePath_)) {
        sprite = Ref<GameObject>(&t->gameObject());
    } else {
        Log::Warning("PreloadLoading: no sprite at '" + spritePath_ + "'");
    }
}

void PreloadLoading::Update() {
    // A step of no time would never end the loop.
    if (ROTATION_TIME <= 0.0f) return;
    time += Time::deltaTime();
    // At 0.2 s per step, 0.65 s accumulated gives three steps and keeps 0.05 s for the next frame.
    while (time > ROTATION_TIME) {
        time -= ROTATION_TIME;
        rotation += 1;
    }
    if (GameObject* target = sprite.Get())
        target->transform().SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(rotation % kSteps) * -45.0f});
}

}  // namespace mz
