/*
 * Moves an object around a remembered origin each frame until the intensity runs out. Begin
 * records the origin, Update offsets from it, and Restore puts it back. Stop must come before
 * Begin on an object already shaking, or the shaken position would be taken as the new origin.
 */
#include "windows/ObjectShake.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace mz {

void ObjectShake::AddShake(GameObject* object, float intensity, float duration) {
    if (!object || intensity <= 0) return;
    Stop(object);
    // No time to shake in: nothing moves (the decay would divide by zero).
    if (duration <= 0) return;
    // The decay is intensity per second: 10 over 0.5 s loses 20 a second and reaches zero on time.
    Begin(object, intensity, intensity / duration);
}

void ObjectShake::AddShakeForever(GameObject* object, float intensity) {
    if (!object || intensity <= 0) return;
    Stop(object);
    // With no decay the intensity never falls, so only Stop ends this shake.
    Begin(object, intensity, 0);
}

void ObjectShake::Stop(GameObject* object) {
    if (!object) return;
    if (ObjectShake* running = object->GetComponent<ObjectShake>()) {
        running->Restore();
        object->world().DestroyImmediate(running);
    }
}

void ObjectShake::Begin(GameObject* object, float intensity, float decay) {
    ObjectShake* shake = object->AddComponent<ObjectShake>();
    shake->originPosition = object->transform().localPosition();
    shake->originRotation = object->transform().localRotation();
    shake->shakeIntensity = intensity;
    shake->shakeDecay = decay;
}

void ObjectShake::Update() {
    if (shakeIntensity > 0) {
        Vector3 p;
        // Points outside the unit sphere are drawn again, so the offset never exceeds
        // shakeIntensity in length.
        do {
            p = Vector3(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
        } while (p.x * p.x + p.y * p.y + p.z * p.z > 1);
        gameObject().transform().SetLocalPosition(originPosition + p * shakeIntensity);
        shakeIntensity -= shakeDecay * Time::deltaTime();
    }
    if (shakeIntensity <= 0) {
        Restore();
        gameObject().world().Destroy(this);
    }
}

void ObjectShake::Restore() {
    gameObject().transform().SetLocalPosition(originPosition);
    gameObject().transform().SetLocalRotation(originRotation);
}

}  // namespace mz
