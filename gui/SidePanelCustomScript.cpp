/*
 * Places the panel once at its anchor and passes show and hide requests on to the hooks, keeping
 * no state but the shown flag.
 */
#include "gui/SidePanelCustomScript.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "screen/GUIPosition.h"

namespace mz {

void SidePanelCustomScript::Load(const ComponentParams& params) {
    position = ReadScreenPosition(params, "position", position);
}

void SidePanelCustomScript::Awake() {
    SafeEventListener::Awake();
    transform().SetLocalPosition(GUIPosition::GetPosition(transform(), position));
    ListenToWindowEvents();
}

const WindowVerbs* SidePanelCustomScript::GetWindowVerbs() const {
    static const WindowVerbs verbs = WindowVerbs::Of<SidePanelCustomScript>({
        {"Show", &SidePanelCustomScript::Show},
        {"Hide", &SidePanelCustomScript::Hide},
        {"IsShown", &SidePanelCustomScript::IsShown},
    });
    return &verbs;
}

void SidePanelCustomScript::Show(bool animate) {
    if (animate && isShown) return;
    // The flag is set only after the hook returns, so onShow still reads the state from before the
    // call through IsShown(). Hide keeps the same order.
    onShow(animate);
    isShown = true;
}

void SidePanelCustomScript::Hide(bool animate) {
    if (animate && !isShown) return;
    onHide(animate);
    isShown = false;
}

}  // namespace mz
