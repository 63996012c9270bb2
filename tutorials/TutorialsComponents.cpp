/*
 * Registers the tutorial components by type and installs one service object behind two hooks.
 */
#include "tutorials/TutorialsComponents.h"

#include <memory>

#include "board/BoardHooks.h"
#include "engine/ComponentRegistry.h"
#include "gui/GuiHooks.h"
#include "tutorials/GUITutorialCont.h"
#include "tutorials/GameEndedTutorialWindow.h"
#include "tutorials/LivesWindowTutorial.h"
#include "tutorials/TutorialCreature.h"
#include "tutorials/TutorialHighlight.h"
#include "tutorials/TutorialSelectTeam.h"
#include "tutorials/TutorialService.h"

namespace mz {

void RegisterTutorialsComponents(ComponentRegistry& registry) {
    MZ_REGISTER_COMPONENT(registry, GameEndedTutorialWindow);
    MZ_REGISTER_COMPONENT(registry, GUITutorialCont);
    MZ_REGISTER_COMPONENT(registry, LivesWindowTutorial);
    MZ_REGISTER_COMPONENT(registry, TutorialCreature);
    MZ_REGISTER_COMPONENT(registry, TutorialHighlight);
    MZ_REGISTER_COMPONENT(registry, TutorialSelectTeam);
}

void InstallTutorialsServices() {
    // One object serves both hooks, since it implements both interfaces and each hook is handed
    // the same shared pointer. It has no data members, so the board and the menus cannot disturb
    // each other through it.
    auto service = std::make_shared<TutorialService>();
    BoardHooks::SetTutorials(service);
    GuiHooks::SetTutorials(service);
}

}  // namespace mz
