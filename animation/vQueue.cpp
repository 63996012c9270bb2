/*
 * Runs a list of steps against frame time from two copies of it: items holds the full sequence,
 * itemsProgress what is left of the current pass. The Add methods build a step and hand it to
 * Append, which fills both. Update takes steps off the front of itemsProgress and, with repeat
 * set, refills it from items once it is empty.
 */
#include "animation/vQueue.h"

#include "animation/vTween.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace mz {

vQueue* vQueue::AddQueue(GameObject* target, bool repeat) {
    if (!target) return nullptr;
    auto* q = target->AddComponent<vQueue>();
    q->repeat = repeat;
    return q;
}

void vQueue::Stop(GameObject* target) {
    if (!target) return;
    for (vQueue* q : target->GetComponents<vQueue>()) target->world().DestroyImmediate(q);
}

void vQueue::Append(vQueueItem item) {
    // The copy must come before the move, which takes the contents out of item.
    items.push_back(item);
    itemsProgress.push_back(std::move(item));
}

void vQueue::AddTween(GameObject* target, const vTweenParams& param, float delay) {
    vQueueItem item;
    item.type = vQueueItem::QueueType::Tween;
    item.parent = target;
    item.param = param;
    item.delay = delay;
    Append(std::move(item));
}

void vQueue::AddFunction(std::function<void()> callback, float delay) {
    vQueueItem item;
    item.type = vQueueItem::QueueType::Function;
    item.callback = std::move(callback);
    item.delay = delay;
    Append(std::move(item));
}

void vQueue::AddFunction(std::function<void(const std::any&)> callbackWithParam, std::any callbackParam, float delay) {
    vQueueItem item;
    item.type = vQueueItem::QueueType::Function;
    item.callbackWithParam = std::move(callbackWithParam);
    item.callbackParam = std::move(callbackParam);
    item.delay = delay;
    Append(std::move(item));
}

void vQueue::AddDelay(float delay) {
    vQueueItem item;
    item.type = vQueueItem::QueueType::Nop;
    item.delay = delay;
    Append(std::move(item));
}

float vQueue::GetTime() const {
    float sum = 0;
    for (const vQueueItem& item : items) sum += item.delay;
    return sum;
}

void vQueue::Update() {
    if (itemsProgress.empty()) {
        // Tested before the countdown, so without repeat the last step's delay is not waited out.
        if (!repeat) {
            gameObject().world().Destroy(this);
            return;
        }
        // A repeating sequence without steps has nothing to start over with: it waits.
        if (items.empty()) return;
        // Copied, so items stays whole for later passes; the last step's delay still runs before
        // the first step comes round again.
        itemsProgress.assign(items.begin(), items.end());
    }
    // With a delay of 0.1 and frames of 0.04 this goes 0.06, 0.02, -0.02, so the next step runs on
    // the third frame.
    delay -= Time::deltaTime();
    if (delay > 0) return;
    // Taken off before it runs: a step may append more steps or stop this sequence.
    vQueueItem item = std::move(itemsProgress.front());
    itemsProgress.pop_front();
    delay = item.delay;  // this frame's overshoot is dropped
    // A callback may destroy this queue at once through Stop, so from here on only the local item
    // is used.
    switch (item.type) {
        case vQueueItem::QueueType::Tween:
            vTween::AddTween(item.parent.Get(), item.param);
            break;
        case vQueueItem::QueueType::Function:
            if (item.callbackWithParam) item.callbackWithParam(item.callbackParam);
            if (item.callback) item.callback();
            break;
        case vQueueItem::QueueType::Nop:
            break;
    }
}

}  // namespace mz
