#include "foundation/ScheduleDestroyScript.h"

#include <cassert>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "foundation/ThreadsafeTimer.h"

namespace mz {

void ScheduleDestroyScript::ScheduleDestroy(GameObject* go, float delay) {
    assert(go && "ScheduleDestroy needs an object");
    go->AddComponent<ScheduleDestroyScript>()->Schedule(delay);
}

void ScheduleDestroyScript::Schedule(float delay) {
    GameObject* go = &gameObject();
    // The timer lives on `go` itself, so the call only runs while `go` exists.
    ThreadsafeTimer::Add(go)->Later(delay, [target = Ref<GameObject>(go)] {
        if (target) target->world().Destroy(target.Get());
    });
}

}  // namespace mz
