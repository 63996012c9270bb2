#pragma once
// Base of components that need a clean-up hook when their object is destroyed:
// safeDestroy() runs then, except during shutdown (the engine announces the quit to
// every component before destroying anything).
//
// A derived class that also overrides OnDestroy or OnApplicationQuit must call this
// class's version.

#include "engine/Component.h"

namespace mz {

class SafeDestroyScript : public Component {
public:
    SafeDestroyScript() = default;

protected:
    SafeDestroyScript(const SafeDestroyScript& other) = default;

    virtual void safeDestroy() {}

    void OnDestroy() override;
    void OnApplicationQuit() override;

    bool isQuitting = false;
};

}  // namespace mz
