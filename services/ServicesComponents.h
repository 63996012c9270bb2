#pragma once

namespace mz {
class ComponentRegistry;
// The platform services' component types, by name.
void RegisterServicesComponents(ComponentRegistry& registry);
}  // namespace mz
