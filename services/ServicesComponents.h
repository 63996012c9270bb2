#pragma once

namespace mz {
class ComponentRegistry;
// The platform services' component types, by name.
void RegisterServicesComponents(ComponentRegistry& registry);
// The platform services behind the hooks of the earlier layers (analytics, ...), each
// the desktop's implementation of its outside service.
void InstallServices();
// What the platform services poll once per frame (and while the window is minimised).
void PollServices();
}  // namespace mz
