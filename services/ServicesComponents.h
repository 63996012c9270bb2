#pragma once

#include "data/Config.h"
#include "services/ServicePlatforms.h"

namespace mz {
class ComponentRegistry;
// The platform services' component types, by name.
void RegisterServicesComponents(ComponentRegistry& registry);
// The platform services behind the hooks of the earlier layers (analytics, ...), each
// the desktop's implementation of its outside service, from the deployment settings.
void InstallServices();
// The same over the given machine's outside services (see ServicePlatforms.h) and
// settings; `amazonBuild` picks the store build's games and push services.
void InstallServices(Config::Settings settings, const ServicePlatforms& platforms, bool amazonBuild);
// What the platform services poll once per frame (and while the window is minimised).
void PollServices();
}  // namespace mz
