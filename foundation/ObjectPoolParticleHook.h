#pragma once
// How the object pool reaches particle systems. They live in engine/toolkit
// (ParticleSystem, target engine_toolkit), which this library does not link; the game's
// implementation is data/ParticleSystemPoolHook, installed at start-up by
// InstallDataServices. Without one, objects are treated as having no particle system
// (MarkRollback then keeps only the transform, layer, tag and components).

#include <memory>
#include <optional>

namespace mz {

class GameObject;

class ObjectPoolParticleHook {
public:
    struct Settings {
        float startSize = 0;
        float startSpeed = 0;
    };

    virtual ~ObjectPoolParticleHook() = default;

    // The start settings of the particle system on `go` itself, or nullopt when it has none.
    virtual std::optional<Settings> Read(GameObject& go) = 0;
    // Starts the particle system on `go`.
    virtual void Play(GameObject& go) = 0;
    // Puts the start settings back, stops the particle system and clears its particles.
    virtual void Reset(GameObject& go, const Settings& settings) = 0;

    // Null uninstalls.
    static void Install(std::shared_ptr<ObjectPoolParticleHook> hook);
    // Null when none is installed.
    static ObjectPoolParticleHook* Installed();
};

}  // namespace mz
