#include "gui/SidePanelCustomScript.h"

#include <any>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "foundation/EventManager.h"
#include "foundation/WindowEvent.h"
#include "screen/GUIPosition.h"

namespace mz {

void SidePanelCustomScript::Load(const ComponentParams& params) {
    position = ReadScreenPosition(params, "position", position);
}

void SidePanelCustomScript::Awake() {
    SafeEventListener::Awake();
    transform().SetLocalPosition(GUIPosition::GetPosition(transform(), position));
    EventManager::Instance()->AddListener(this, WindowEvent::kEventName);
}

void SidePanelCustomScript::HandleEvent(const IEvent& e) {
    const auto* w = e.As<WindowEvent>();
    if (!w) return;
    if (w->name == gameObject().name()) {
        if (w->action == "Show")
            Show(w->animate);
        else if (w->action == "Hide")
            Hide(w->animate);
        else if (w->action == "IsShown" && w->callback)
            w->callback(std::any(isShown));
    }
    onHandleEvent(*w);
}

void SidePanelCustomScript::Show(bool animate) {
    if (animate && isShown) return;
    onShow(animate);
    isShown = true;
}

void SidePanelCustomScript::Hide(bool animate) {
    if (animate && !isShown) return;
    onHide(animate);
    isShown = false;
}

}  // namespace mz
