/*
 * Shakes an object by a component that AddShake attaches and that removes itself once its
 * intensity has decayed to zero.
 */
#include "windows/HubShake.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace mz {
namespace {

Vector3 InsideUnitSphere() {
    // Points of the cube outside the sphere are drawn again, which keeps the spread even in all
    // directions.
    for (;;) {
        const Vector3 p(Random::Range(-1, 1), Random::Range(-1, 1), Random::Range(-1, 1));
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1) return p;
    }
}

}  // namespace

void HubShake::AddShake(GameObject* object, float intensity, float duration) {
    if (!object || !(intensity > 0)) return;
    // Stopping puts the object back first, so the new shake records its resting place and not a
    // displaced one.
    Stop(object);
    if (!(duration > 0)) return;
    auto* s = object->AddComponent<HubShake>();
    s->originPosition = object->transform().localPosition();
    s->originRotation = object->transform().localRotation();
    s->shakeIntensity = intensity;
    // Intensity 10 over 0.5 s decays by 20 per second.
    s->shakeDecay = intensity / duration;
}

void HubShake::Stop(GameObject* object) {
    if (!object) return;
    if (auto* s = object->GetComponent<HubShake>()) {
        s->restore();
        object->world().DestroyImmediate(s);
    }
}

void HubShake::restore() {
    transform().SetLocalPosition(originPosition);
    transform().SetLocalRotation(originRotation);
}

void HubShake::Update() {
    if (shakeIntensity > 0) {
        transform().SetLocalPosition(originPosition + InsideUnitSphere() * shakeIntensity);
        shakeIntensity -= shakeDecay * Time::deltaTime();
    }
    // Tested after the decay, so the last frame already ends at the origin.
    if (!(shakeIntensity > 0)) {
        restore();
        gameObject().world().Destroy(this);
    }
}

}  // namespace mz
