#pragma once
// Every component type the game's scenes and templates may name: one list of the
// libraries' registration functions, used by the program at start-up and by the tests
// that build the game's scenes.

#include <span>

namespace mz {

class ComponentRegistry;

using RegisterComponentsFunction = void (*)(ComponentRegistry&);

// The libraries' registration functions, in the order the libraries depend on each other.
std::span<const RegisterComponentsFunction> GameComponentLibraries();

// Registers every library's types into `registry`.
void RegisterGameComponents(ComponentRegistry& registry);

// What the program sets up before its first scene, in this order: the data layer's hooks
// (InstallDataServices: translations, identifiers, sound settings, the object pool's
// particle hook) and every component type in the global registry.
void InstallGame();

}  // namespace mz
