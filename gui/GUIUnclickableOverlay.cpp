/*
 * Blocks or frees the screen purely by position: Awake remembers the placed spot and parks the
 * overlay, and the two verbs move it between those points at once, without animation.
 */
#include "gui/GUIUnclickableOverlay.h"

#include "engine/GameObject.h"
#include "foundation/EventManager.h"
#include "foundation/Utils.h"
#include "foundation/WindowEvent.h"

namespace mz {

void GUIUnclickableOverlay::Awake() {
    SafeEventListener::Awake();
    initPos = transform().localPosition();
    // Keeps the placed z, so the overlay returns to the same depth among the other objects.
    hidePos = {-10000, -10000, initPos.z};
    transform().SetLocalPosition(hidePos);
    ListenToWindowEvents();
}

const WindowVerbs* GUIUnclickableOverlay::GetWindowVerbs() const {
    static const WindowVerbs verbs = WindowVerbs::Of<GUIUnclickableOverlay>({
        {"Show", &GUIUnclickableOverlay::answerShow},
        {"Hide", &GUIUnclickableOverlay::answerHide},
    });
    return &verbs;
}

void GUIUnclickableOverlay::answerShow() {
    Utils::DebugLog("UnclickableOverlay: Show");
    transform().SetLocalPosition(initPos);
}

void GUIUnclickableOverlay::answerHide() {
    Utils::DebugLog("UnclickableOverlay: Hide");
    transform().SetLocalPosition(hidePos);
}

}  // namespace mz
