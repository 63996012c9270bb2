/*
 * Keeps one fixed table of registration functions and runs it in order against a component
 * registry. InstallGame is the start-up path: it installs services first and then fills the global
 * registry, while RegisterGameComponents fills whichever registry the caller passes and calls none
 * of the install functions.
 */
#include "app/GameComponents.h"

#include "animation/AnimationComponents.h"
#include "board/BoardComponents.h"
#include "data/DataComponents.h"
#include "engine/ComponentRegistry.h"
#include "engine/render/RenderComponents.h"
#include "engine/toolkit/ToolkitComponents.h"
#include "foundation/FoundationComponents.h"
#include "gui/GuiComponents.h"
#include "net/NetComponents.h"
#include "screen/ScreenComponents.h"
#include "services/ServicesComponents.h"
#include "sprites/SpritesComponents.h"
#include "tutorials/TutorialsComponents.h"
#include "windows/WindowsComponents.h"

namespace mz {
namespace {

// A new library adds its registration function here, one line (and its header above).
// clang-format off
constexpr RegisterComponentsFunction kLibraries[] = {
    RegisterEngineComponents,
    RegisterRenderComponents,
    RegisterToolkitComponents,
    RegisterFoundationComponents,
    RegisterAnimationComponents,
    RegisterDataComponents,
    RegisterNetComponents,
    RegisterScreenComponents,
    RegisterSpritesComponents,
    RegisterBoardComponents,
    RegisterGuiComponents,
    RegisterWindowsComponents,
    RegisterTutorialsComponents,
    RegisterServicesComponents,
};
// clang-format on

}  // namespace

// The span views a constant array that lasts as long as the program, so callers may keep it.
std::span<const RegisterComponentsFunction> GameComponentLibraries() {
    return kLibraries;
}

void RegisterGameComponents(ComponentRegistry& registry) {
    for (RegisterComponentsFunction registerLibrary : kLibraries) registerLibrary(registry);
}

// InstallNetServices is not among these calls; the browser build's main makes that call itself,
// right after this one.
void InstallGame() {
    InstallDataServices();
    InstallGuiServices();
    InstallWindowsServices();
    InstallTutorialsServices();
    InstallServices();
    RegisterGameComponents(ComponentRegistry::Global());
}

}  // namespace mz
