/*
 * Turns the register, log-out and reauthorize kinds of Facebook event into one queued FACEBOOK
 * value update; other kinds are ignored, and no login state is kept here.
 */
#include "gui/DesktopSocialLogin.h"

#include "foundation/EventManager.h"
#include "foundation/FacebookEvent.h"
#include "foundation/ValueUpdateEvent.h"

namespace mz {

void DesktopSocialLogin::Awake() {
    SafeEventListener::Awake();
    EventManager::Instance()->AddListener(this, FacebookEvent::kEventName);
}

void DesktopSocialLogin::HandleEvent(const IEvent& e) {
    const auto* f = e.As<FacebookEvent>();
    if (!f) return;
    if (f->type == FacebookEvent::REGISTER || f->type == FacebookEvent::LOG_OUT ||
        f->type == FacebookEvent::REAUTHORIZE)
        EventManager::Instance()->QueueEvent(ValueUpdateEvent(ValueUpdateEvent::FACEBOOK, true));
}

}  // namespace mz
