#pragma once
// Switches the renderer on this object to the shared opaque copy of its material when
// it starts (one copy per source material, see vAnimatorCache).

#include "engine/Component.h"

namespace mz {

class vAnimatorChangeOpaque : public ComponentOf<vAnimatorChangeOpaque> {
protected:
    void Start() override;
};

}  // namespace mz
