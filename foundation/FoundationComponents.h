#pragma once
// Component types of the foundation library that scene and template data may name.

namespace mz {

class ComponentRegistry;

// The pool's markers "ObjectPoolDestroy" and "ObjectPoolRemove". The bus, the timers,
// the pool and the pool's companions are not listed: they are created by code, with
// state that data cannot give them.
void RegisterFoundationComponents(ComponentRegistry& registry);

}  // namespace mz
