#pragma once
// Start-up wiring of the game data layer: the component types that scene data may name,
// and the hooks that the foundation library leaves open for this layer to fill.

namespace mz {

class ComponentRegistry;

// "InitScript", the start-up scene's script.
void RegisterDataComponents(ComponentRegistry& registry);

// Call once at start-up, before the first translated text, random identifier or log
// line: debug logging as the build says (BuildInfo::IS_DEBUG); the translator's
// translations table (TRANSLATIONS) and device language (the native utilities'
// GetLanguage, the desktop locale by default); the identifier generator's player
// values (the player state's user id, names, social id and coins); the object pool's
// particle hook (ParticleSystemPoolHook).
void InstallDataServices();

}  // namespace mz
