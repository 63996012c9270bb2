/*
 * Collects the burst's particle systems on waking, then on starting plays them and books the
 * destruction of the whole object.
 */
#include "board/MatchEffectScript.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/toolkit/ParticleSystem.h"
#include "foundation/ScheduleDestroyScript.h"

namespace mz {

void MatchEffectScript::Load(const ComponentParams& params) {
    paths_.Read(params, {"particleSystems"});
}

void MatchEffectScript::Awake() {
    // Configured paths take precedence; the search through the hierarchy is only for an empty
    // list.
    if (paths_.List("particleSystems").empty()) {
        for (ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>(true))
            particleSystems.emplace_back(ps);
        return;
    }
    paths_.BindAll(gameObject(), "particleSystems", particleSystems);
}

void MatchEffectScript::Start() {
    for (const auto& ps : particleSystems)
        if (ps) ps->Play();
    // The lifetime counts from the start, whatever the length of the systems.
    ScheduleDestroyScript::ScheduleDestroy(&gameObject(), kLifetime);
}

}  // namespace mz
