/*
 * Read takes a snapshot of a particle system's start size and speed, which Reset later writes
 * back; an object without the component is left alone.
 */
#include "data/ParticleSystemPoolHook.h"

#include "engine/GameObject.h"
#include "engine/toolkit/ParticleSystem.h"

namespace mz {

std::optional<ObjectPoolParticleHook::Settings> ParticleSystemPoolHook::Read(GameObject& go) {
    const ParticleSystem* ps = go.GetComponent<ParticleSystem>();
    // An empty result keeps "no particle system" apart from settings that are really zero.
    if (!ps) return std::nullopt;
    return Settings{ps->startSize, ps->startSpeed};
}

void ParticleSystemPoolHook::Play(GameObject& go) {
    if (ParticleSystem* ps = go.GetComponent<ParticleSystem>()) ps->Play();
}

void ParticleSystemPoolHook::Reset(GameObject& go, const Settings& settings) {
    ParticleSystem* ps = go.GetComponent<ParticleSystem>();
    if (!ps) return;  // removed while the object was out of the pool
    ps->startSize = settings.startSize;
    ps->startSpeed = settings.startSpeed;
    ps->Stop();
    ps->Clear();
}

}  // namespace mz
