#pragma once
// Bubbles that rise faster when the device is shaken: the emission rate follows the
// length of the device's acceleration. The desktop has no motion sensors, so they
// emit nothing there.

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/toolkit/ParticleSystem.h"

namespace mz {

class SideBubbles : public ComponentOf<SideBubbles> {
public:
    Ref<ParticleSystem> ps;
    Ref<ParticleSystem> psLeft, psRight, psTop, psBot;  // nothing drives these

    // Particles per second for an acceleration length in g.
    static float RateFor(float accelerationG);

    // Parameters: "ps", "psLeft", "psRight", "psTop", "psBot" (paths).
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void Update() override;

private:
    std::string paths_[5];
};

}  // namespace mz
