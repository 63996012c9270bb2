/*
 * Finds the middle layer in Start, enlarges it on squarish screens, then begins listening for the
 * window events whose verbs GetWindowVerbs lists.
 */
#include "screen/MenuBackgroundsScript.h"

#include "engine/CloneMap.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/toolkit/UIBinding.h"
#include "foundation/EventManager.h"
#include "foundation/WindowEvent.h"
#include "screen/GUIManager.h"

namespace mz {

void MenuBackgroundsScript::Load(const ComponentParams& params) {
    midContPath_ = params.String("midCont", midContPath_);
}

void MenuBackgroundsScript::RemapReferences(const CloneMap& map) {
    midCont = map.Map(midCont);
}

void MenuBackgroundsScript::Start() {
    // A reference set in code wins over the path. If the lookup fails, the null test below skips
    // the scaling.
    if (!midCont && !midContPath_.empty()) {
        midCont = UIBinding::ResolvePath(gameObject(), midContPath_);
        if (!midCont)
            Log::Warning("MenuBackgroundsScript on '" + gameObject().HierarchyPath() + "': no middle layer '" +
                         midContPath_ + "'");
    }
    if (GUIManager::AspectRatio() < 1.33f && midCont) {
        GUIManager& screen = *GUIManager::Instance();
        // On a 5:4 screen the virtual width is 2272 / 1.25 = 1817.6, so k is 3021.76 / 1817.6,
        // about 1.66. It multiplies the scale the scene gave.
        const float k = screen.DesignHeight() * 1.33f / screen.VirtualWidth();
        Transform& t = midCont->transform();
        t.SetLocalScale(t.localScale() * k);
    }
    ListenToWindowEvents();
}

const WindowVerbs* MenuBackgroundsScript::GetWindowVerbs() const {
    // One table serves every instance, and being static it outlives the returned pointer's users.
    static const WindowVerbs verbs = WindowVerbs::Of<MenuBackgroundsScript>({
        {"ChangeBackground", &MenuBackgroundsScript::changeBackground},
    });
    return &verbs;
}

}  // namespace mz
