#pragma once
// Destroys an object after a delay of frame time, through the object's own timer, so
// the pending destruction stands still while the object is inactive and vanishes
// with it. For short-lived effects.

#include "engine/Component.h"

namespace mz {

class GameObject;

class ScheduleDestroyScript : public Component {
public:
    // seconds; <= 0 destroys `go` at the end of this frame.
    static void ScheduleDestroy(GameObject* go, float delay);

private:
    void Schedule(float delay);
};

}  // namespace mz
