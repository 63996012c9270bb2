#include "windows/DeveloperWindowOpener.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "gui/GUIUtils.h"
#include "windows/DeveloperWindows.h"

namespace mz {

void DeveloperWindowOpener::Load(const ComponentParams& params) {
    windowName = params.String("window", windowName);
}

void DeveloperWindowOpener::Update() {
    if (++frames_ < 3) return;
    // The window alone over the menu, as a game's end or a start would show it: the hub
    // the menu opened on steps aside.
    GUIUtils::HideTournaments(false);
    if (!DeveloperWindows::Open(windowName))
        Log::Warning("no developer window '" + windowName + "' (known: " + DeveloperWindows::Names() + ")");
    gameObject().world().Destroy(this);
}

}  // namespace mz
