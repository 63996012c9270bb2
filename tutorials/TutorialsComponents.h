#pragma once
// Start-up wiring of the tutorials: the component types scene data may name, and the
// tutorials behind the board's and the menus' hooks.

namespace mz {

class ComponentRegistry;

void RegisterTutorialsComponents(ComponentRegistry& registry);
// Puts the tutorial table and dispatcher behind BoardHooks::Tutorials and
// GuiHooks::Tutorials.
void InstallTutorialsServices();

}  // namespace mz
