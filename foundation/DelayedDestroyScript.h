#pragma once
// Destroys its object once a countdown of frame time reaches 0, then calls an
// optional callback. Unlike the frame timer it fires at exactly 0: with 0.125 s
// frames a delay of 0.5 s fires in the fourth frame. Stands still while the object
// is inactive.

#include <functional>

#include "engine/Component.h"

namespace mz {

class GameObject;

class DelayedDestroyScript : public Component {
public:
    using Callback = std::function<void()>;

    // Adds a new DelayedDestroyScript to `target` and starts it.
    static void AddDestroy(GameObject* target, float delay, Callback callback = nullptr);
    // delay in seconds; <= 0 destroys the object (at the end of the frame) and calls
    // `callback` at once.
    void AddDestroy(float delaySeconds, Callback onDestroyed);

    Callback callback;
    float delay = 0;  // seconds left

protected:
    void Update() override;

private:
    void Fire();
    bool fired_ = false;
};

}  // namespace mz
