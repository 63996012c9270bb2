#pragma once
// A receiver on the event bus: gets every event of every name it registered for.

#include "foundation/IEvent.h"

namespace mz {

class IEventListener {
public:
    virtual ~IEventListener() = default;
    // Called on the main thread, from TriggerEvent or the bus's per-frame drain.
    // The record lives for the duration of the call only.
    virtual void HandleEvent(const IEvent& e) = 0;
};

}  // namespace mz
