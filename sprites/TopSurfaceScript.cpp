/*
 * Pulses a sprite's alpha between two loaded limits, taking its phase from TopRayScript::Wave and
 * the shared real-time clock.
 */
#include "sprites/TopSurfaceScript.h"

#include "animation/vEasing.h"
#include "engine/CloneMap.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/toolkit/SpriteBase.h"
#include "sprites/TopRayScript.h"

namespace mz {

void TopSurfaceScript::Awake() {
    // A sprite assigned beforehand is kept; if none is found either, Update does nothing.
    if (!sprite) sprite = gameObject().GetComponent<SpriteBase>();
}

void TopSurfaceScript::Update() {
    SpriteBase* s = sprite.Get();
    if (!s) return;
    const double now = World::Current().realtimeSinceStartupPrecise();
    // No delay is subtracted, so surfaces with equal periods pulse in step. `from` may exceed
    // `to`, which starts the pulse at the higher alpha.
    s->SetAlpha(vEasing::easeInOutSine(from, to, TopRayScript::Wave(now, period)));
}

void TopSurfaceScript::Load(const ComponentParams& params) {
    period = params.Float("period", period);
    from = params.Float("from", from);
    to = params.Float("to", to);
}

void TopSurfaceScript::RemapReferences(const CloneMap& map) {
    sprite = map.Map(sprite);
}

}  // namespace mz
