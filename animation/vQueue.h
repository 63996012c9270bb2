#pragma once
// A sequence of steps run one per frame in frame time: start a tween, call a function
// or only wait, each step followed by its own wait. Added with AddQueue, filled right
// after, it runs from the next frame. Without repeat it removes itself after its last
// step; with repeat it starts over until stopped or its object is destroyed.

#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "animation/vTweenParams.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace mz {

class GameObject;

class vQueue : public Component {
public:
    class vQueueItem {
    public:
        enum class QueueType : std::int32_t { Tween = 0, Function = 1, Nop = 2 };

        QueueType type = QueueType::Nop;
        Ref<GameObject> parent;  // Tween: the object the tween goes on
        vTweenParams param;      // Tween: the same record on every pass
        std::function<void()> callback;
        std::function<void(const std::any&)> callbackWithParam;
        std::any callbackParam;
        float delay = 0;  // seconds to wait after this step
    };

    static vQueue* AddQueue(GameObject* target, bool repeat = false);
    // Destroys every sequence of target at once; tweens they started keep running.
    static void Stop(GameObject* target);

    // Appends are seen by the current pass too.
    void AddTween(GameObject* target, const vTweenParams& param, float delay = 0);
    void AddFunction(std::function<void()> callback, float delay = 0);
    void AddFunction(std::function<void(const std::any&)> callbackWithParam, std::any callbackParam, float delay = 0);
    void AddDelay(float delay);
    // Seconds of one full pass: the sum of every step's delay.
    float GetTime() const;

    std::vector<vQueueItem> items;
    std::deque<vQueueItem> itemsProgress;  // the steps left in this pass, next first
    bool repeat = false;
    float delay = 0;  // seconds until the next step

protected:
    void Update() override;

private:
    void Append(vQueueItem item);
};

}  // namespace mz
