#pragma once
// The burst of a removal ("MatchEffect", "MatchEffectBomb", "MatchEffectSeries"):
// plays its particle systems when it starts and destroys its object 1.2 s later.
//
// Parameters: "particleSystems" (paths; empty: every system on and below this object).

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/toolkit/ScenePaths.h"

namespace mz {

class ParticleSystem;

class MatchEffectScript : public Component {
public:
    static constexpr float kLifetime = 1.2f;  // seconds

    std::vector<Ref<ParticleSystem>> particleSystems;

    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void Start() override;

private:
    ScenePaths paths_;
};

}  // namespace mz
