#pragma once
// Marker: an instance carrying it on its root is destroyed instead of being kept
// when it is given back to the pool.

#include "engine/Component.h"

namespace mz {

class ObjectPoolDestroy : public ComponentOf<ObjectPoolDestroy> {};

}  // namespace mz
