#pragma once
// The social login of the desktop, where there is none: every connect or log-out
// request is answered at once with the login state's update (still not connected), so
// the windows that asked leave their waiting state.

#include "foundation/SafeEventListener.h"

namespace mz {

class DesktopSocialLogin : public ComponentOf<DesktopSocialLogin, SafeEventListener> {
protected:
    void Awake() override;
    void HandleEvent(const IEvent& e) override;
};

}  // namespace mz
