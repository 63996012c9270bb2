#pragma once
// A decaying shake of an object's local position: added for a while or until stopped,
// then the object is put back where and as it was. The component exists only while it
// shakes.

#include "engine/Component.h"
#include "engine/Math.h"

namespace mz {

class GameObject;

class ObjectShake : public ComponentOf<ObjectShake, Component> {
public:
    Vector3 originPosition{0.0f};
    Quaternion originRotation = QuaternionIdentity();
    float shakeDecay = 0;      // intensity lost per second
    float shakeIntensity = 0;  // current offset radius, local units

    // Ignored for an intensity of 0 or less; a duration of 0 or less ends at once (the
    // object stays where it is). A running shake is stopped first.
    static void AddShake(GameObject* object, float intensity, float duration);
    static void AddShakeForever(GameObject* object, float intensity);
    static void Stop(GameObject* object);

protected:
    void Update() override;

private:
    static void Begin(GameObject* object, float intensity, float decay);
    void Restore();
};

}  // namespace mz
