#pragma once
// A decaying shake of an object (the hub's ladder frame at the end of the climb): each
// frame the object sits at a random point of a shrinking sphere around where it was,
// and goes back there when the shake ends or stops.

#include "engine/Component.h"
#include "engine/Math.h"

namespace mz {

class GameObject;

class HubShake : public ComponentOf<HubShake> {
public:
    Vector3 originPosition{0.0f};
    Quaternion originRotation = QuaternionIdentity();
    float shakeDecay = 0;
    float shakeIntensity = 0;

    // Ignored for a null object or an intensity <= 0; a duration <= 0 ends at once. A
    // running shake is stopped first.
    static void AddShake(GameObject* object, float intensity, float duration);
    static void Stop(GameObject* object);

protected:
    void Update() override;

private:
    void restore();
};

}  // namespace mz
