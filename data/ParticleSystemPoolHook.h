#pragma once
// The object pool's reach into particle systems (ParticleSystem, engine/toolkit), which
// the foundation library does not link. InstallDataServices installs it at start-up, so
// pooled particle systems marked for rollback get their start settings back, stop and
// lose their particles when they return to the pool.

#include <optional>

#include "foundation/ObjectPoolParticleHook.h"

namespace mz {

class ParticleSystemPoolHook : public ObjectPoolParticleHook {
public:
    std::optional<Settings> Read(GameObject& go) override;
    void Play(GameObject& go) override;
    void Reset(GameObject& go, const Settings& settings) override;
};

}  // namespace mz
