#pragma once
// Base of components that reset their own state when their instance returns to the
// pool. OnReclaim runs on the instance's root components after the components added
// since creation are gone and before the transform is reset.

#include "engine/Component.h"

namespace mz {

class ObjectPoolReclaimCustom : public Component {
public:
    virtual void OnReclaim();
};

}  // namespace mz
