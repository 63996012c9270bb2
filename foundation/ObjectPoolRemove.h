#pragma once
// Marker: an object inside a pooled instance that carries it is destroyed when the
// instance is given back (the instance's root never is: mark roots with
// ObjectPoolDestroy instead).

#include "engine/Component.h"

namespace mz {

class ObjectPoolRemove : public ComponentOf<ObjectPoolRemove> {};

}  // namespace mz
