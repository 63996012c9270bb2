#include "gui/GUIUnclickableOverlay.h"

#include "engine/GameObject.h"
#include "foundation/EventManager.h"
#include "foundation/Utils.h"
#include "foundation/WindowEvent.h"

namespace mz {

void GUIUnclickableOverlay::Awake() {
    SafeEventListener::Awake();
    initPos = transform().localPosition();
    hidePos = {-10000, -10000, initPos.z};
    transform().SetLocalPosition(hidePos);
    EventManager::Instance()->AddListener(this, WindowEvent::kEventName);
}

void GUIUnclickableOverlay::HandleEvent(const IEvent& e) {
    const auto* w = e.As<WindowEvent>();
    if (!w || w->name != gameObject().name()) return;
    if (w->action == "Show") {
        Utils::DebugLog("UnclickableOverlay: %s", w->action);
        transform().SetLocalPosition(initPos);
    } else if (w->action == "Hide") {
        Utils::DebugLog("UnclickableOverlay: %s", w->action);
        transform().SetLocalPosition(hidePos);
    }
}

}  // namespace mz
