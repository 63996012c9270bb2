#pragma once
// Registers the screen model's placement components by their scene names.

namespace mz {

class ComponentRegistry;

void RegisterScreenComponents(ComponentRegistry& registry);

}  // namespace mz
