#pragma once
// Start-up wiring of the window framework: the component types scene data may name, and
// the window count the start-up sequence resets through the data layer's hook.

namespace mz {

class ComponentRegistry;

void RegisterGuiComponents(ComponentRegistry& registry);
// Installs the window framework's side of the data layer's hooks (the open-window count).
void InstallGuiServices();

}  // namespace mz
