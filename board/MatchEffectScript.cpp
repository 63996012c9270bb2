#include "board/MatchEffectScript.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/toolkit/ParticleSystem.h"
#include "foundation/ScheduleDestroyScript.h"

namespace mz {

void MatchEffectScript::Load(const ComponentParams& params) {
    if (const nlohmann::json* list = params.Raw("particleSystems")) {
        if (!list->is_array()) params.Fail("particleSystems must be a list of paths");
        for (const auto& p : *list) {
            if (!p.is_string()) params.Fail("particleSystems must be a list of paths");
            paths_.push_back(p.get<std::string>());
        }
    }
}

void MatchEffectScript::Awake() {
    if (paths_.empty()) {
        for (ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>(true))
            particleSystems.emplace_back(ps);
        return;
    }
    for (const std::string& path : paths_)
        if (Transform* t = transform().Find(path))
            if (auto* ps = t->gameObject().GetComponent<ParticleSystem>()) particleSystems.emplace_back(ps);
}

void MatchEffectScript::Start() {
    for (const auto& ps : particleSystems)
        if (ps) ps->Play();
    ScheduleDestroyScript::ScheduleDestroy(&gameObject(), kLifetime);
}

}  // namespace mz
