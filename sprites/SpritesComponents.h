#pragma once
// Registers the game's sprite meshes and scenery by their scene names.

namespace mz {

class ComponentRegistry;

void RegisterSpritesComponents(ComponentRegistry& registry);

}  // namespace mz
