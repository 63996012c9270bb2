#pragma once
// Restarts its particle systems each time a window event "Show" names its own object: a
// burst when a window opens. Which window's name the object carries is scene data.

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/toolkit/ParticleSystem.h"
#include "engine/toolkit/ScenePaths.h"
#include "foundation/WindowListener.h"

namespace mz {

class CelebrationParticleSystem : public ComponentOf<CelebrationParticleSystem, WindowListener> {
public:
    std::vector<Ref<ParticleSystem>> particleSystems;

    // Parameters: "particleSystems" (paths; none: the systems on this object and below).
    void Load(const ComponentParams& params) override;

    const WindowVerbs* GetWindowVerbs() const override;

protected:
    void Awake() override;
    void Start() override;

private:
    void replay();
    ScenePaths paths_;
};

}  // namespace mz
