#pragma once
// Base of every component that listens to the event bus. When its object is
// destroyed (outside shutdown) it takes itself off every list of the bus, then runs
// safeDestroyInner(). During shutdown neither happens: the engine announces the quit
// to every component before destroying anything, and the bus is left alone.
//
// Derived classes override HandleEvent and safeDestroyInner; a derived class that
// also overrides OnDestroy or OnApplicationQuit must call this class's version.

#include "engine/Component.h"
#include "foundation/IEventListener.h"

namespace mz {

class SafeEventListener : public Component, public IEventListener {
public:
    SafeEventListener() = default;

protected:
    SafeEventListener(const SafeEventListener& other) = default;

    // Receives every event of every name this component registered for; empty here.
    // Reached through IEventListener (public there).
    void HandleEvent(const IEvent& /*e*/) override {}
    // Clean-up after leaving the bus; not run during shutdown.
    virtual void safeDestroyInner() {}

    void OnDestroy() override;
    void OnApplicationQuit() override;

    bool isQuitting = false;

private:
    void safeDestroy();
};

}  // namespace mz
