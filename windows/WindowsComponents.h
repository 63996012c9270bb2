#pragma once
// Start-up wiring of the game windows: the component types scene data may name, and the
// board's calls into its end, out-of-time and pause windows.

namespace mz {

class ComponentRegistry;

void RegisterWindowsComponents(ComponentRegistry& registry);
// Installs the game windows behind the board's window hook, over the window framework's.
void InstallWindowsServices();

}  // namespace mz
