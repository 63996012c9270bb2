/*
 * Copies the loaded items into a working queue at start, then counts timeLeft down on each update
 * until the next entry is due. Playing an entry sets the next wait, and items stays untouched so
 * that repeat can refill the queue.
 */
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
    if (const DataValue* list = params.Raw("items")) {
        if (!list->IsArray()) params.Fail("\"items\" must be a list");
        items.clear();
        for (const DataValue& entry : *list) {
            const DataValue* name = entry.Find("animation");
            const DataValue* delay = entry.Find("delay");
            if (!name || !name->IsString() || (delay && !delay->IsNumber()))
                params.Fail("each entry of \"items\" needs \"animation\" (text) and may have \"delay\" (seconds)");
            items.push_back({std::string(name->AsString()), delay ? delay->AsFloat() : 0.0f});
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
        // The queue is found empty only after the last entry's wait has run out, so removal does
        // not cut that wait short.
        if (!repeat) {
            gameObject().world().Destroy(this);
            return;
        }
        queue.assign(items.begin(), items.end());  // starts over in this same frame
        if (queue.empty()) return;                 // no items: nothing to play
    }
    // Copied, because pop_front destroys the element that front refers to.
    vAnimatorQueueItem item = queue.front();
    queue.pop_front();
    a->Play(item.animation, 0, false);  // an unknown name plays nothing
    // An unknown name without a delay gives length 0, so the next entry follows on the next
    // update.
    timeLeft = item.delay > 0 ? item.delay : a->AnimationLength(item.animation);
}

}  // namespace mz
