/*
 * Sets a sprite's alpha each update from the clock alone: Wave turns the time into a 0..1 triangle
 * and the easing rounds it. No phase is stored, so skipped updates cause no drift.
 */
#include "sprites/TopRayScript.h"

#include <cmath>

#include "animation/vEasing.h"
#include "engine/CloneMap.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/toolkit/SpriteBase.h"

namespace mz {

float TopRayScript::Wave(double seconds, float period) {
    // Written as a negated test so that NaN is refused along with 0 and negatives.
    if (!(period > 0) || !std::isfinite(period)) return 0;
    const double q = seconds / period;
    // floor keeps the remainder in 0..1 for negative times too, so the wave already runs before
    // `delay`, which only shifts its phase. With period 2, 3.5 s gives q 1.75, r 0.75, w 1.5,
    // folded to 0.5; -0.5 s gives r 0.75 and the same 0.5.
    double r = q - std::floor(q);
    double w = 2 * r;
    if (w > 1) w = 2 - w;
    return static_cast<float>(w);
}

void TopRayScript::Awake() {
    if (!sprite) sprite = gameObject().GetComponent<SpriteBase>();
}

void TopRayScript::Update() {
    SpriteBase* s = sprite.Get();
    if (!s) return;
    const double now = World::Current().realtimeSinceStartupPrecise();
    s->SetAlpha(vEasing::easeInOutSine(0, 1, Wave(now - delay, period)));
}

void TopRayScript::Load(const ComponentParams& params) {
    delay = params.Float("delay", delay);
    period = params.Float("period", period);
}

void TopRayScript::RemapReferences(const CloneMap& map) {
    sprite = map.Map(sprite);
}

}  // namespace mz
