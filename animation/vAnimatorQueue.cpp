#include "animation/vAnimatorQueue.h"

#include "animation/vAnimator.h"
#include "engine/CloneMap.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/toolkit/UIBinding.h"

namespace mz {

void vAnimatorQueue::Load(const ComponentParams& params) {
    vAnimatorCompanion::Load(params);
    repeat = params.Bool("repeat", repeat);
    if (const nlohmann::json* list = params.Raw("items")) {
        if (!list->is_array()) params.Fail("\"items\" must be a list");
        items.clear();
        for (const nlohmann::json& entry : *list) {
            const auto name = entry.is_object() ? entry.find("animation") : entry.end();
            const auto delay = entry.is_object() ? entry.find("delay") : entry.end();
            if (!entry.is_object() || name == entry.end() || !name->is_string() ||
                (delay != entry.end() && !delay->is_number()))
                params.Fail("each entry of \"items\" needs \"animation\" (text) and may have \"delay\" (seconds)");
            items.push_back({name->get<std::string>(), delay == entry.end() ? 0.0f : delay->get<float>()});
        }
    }
}

void vAnimatorQueue::Start() {
    queue.assign(items.begin(), items.end());
}

void vAnimatorQueue::Update() {
    vAnimator* a = animator.Get();
    if (!a) return;
    timeLeft -= Time::deltaTime();
    if (timeLeft > 0) return;
    if (queue.empty()) {
        if (!repeat) {
            gameObject().world().Destroy(this);
            return;
        }
        queue.assign(items.begin(), items.end());  // starts over in this same frame
        if (queue.empty()) return;                 // no items: nothing to play
    }
    vAnimatorQueueItem item = queue.front();
    queue.pop_front();
    a->Play(item.animation, 0, false);  // an unknown name plays nothing
    timeLeft = item.delay > 0 ? item.delay : a->AnimationLength(item.animation);
}

}  // namespace mz
