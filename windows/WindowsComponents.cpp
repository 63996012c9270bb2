#include "windows/WindowsComponents.h"

#include "engine/ComponentRegistry.h"

namespace mz {

void RegisterWindowsComponents(ComponentRegistry& registry) {
    // Each window's scripts register here, one line per type.
    (void)registry;
}

void InstallWindowsServices() {}

}  // namespace mz
