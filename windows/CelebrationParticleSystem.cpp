/*
 * Collects a list of particle systems once, in Awake, and restarts them when the "Show" verb calls
 * replay. Window events are listened to from Start on, when the list is already filled.
 */
#include "windows/CelebrationParticleSystem.h"

#include "engine/ComponentRegistry.h"
#include "foundation/EventManager.h"
#include "foundation/WindowEvent.h"
#include "windows/WindowKit.h"

namespace mz {

void CelebrationParticleSystem::Load(const ComponentParams& params) {
    paths_.Read(params, {"particleSystems"});
}

void CelebrationParticleSystem::Awake() {
    SafeEventListener::Awake();
    // A list filled beforehand is kept; otherwise configured paths take precedence over the search
    // through the children.
    if (!particleSystems.empty()) return;
    if (paths_.Has("particleSystems")) {
        paths_.BindAll(gameObject(), "particleSystems", particleSystems);
    } else {
        for (ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>(true))
            particleSystems.emplace_back(ps);
    }
}

void CelebrationParticleSystem::Start() {
    ListenToWindowEvents();
}

const WindowVerbs* CelebrationParticleSystem::GetWindowVerbs() const {
    static const WindowVerbs verbs = WindowVerbs::Of<CelebrationParticleSystem>({
        {"Show", &CelebrationParticleSystem::replay},
    });
    return &verbs;
}

void CelebrationParticleSystem::replay() {
    for (const auto& ps : particleSystems) {
        if (!ps) continue;
        // Stopped and cleared before playing, so a burst still running starts over.
        ps->Stop();
        ps->Clear();
        ps->Play();
    }
}

}  // namespace mz
