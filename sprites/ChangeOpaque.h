#pragma once
// Makes its object's sprite draw without blending: when it starts, the renderer's own
// copy of its material gets the "Unlit/Texture" shader (the shared material is left
// alone).

#include "engine/Component.h"

namespace mz {

class ChangeOpaque : public ComponentOf<ChangeOpaque> {
protected:
    void Start() override;
};

}  // namespace mz
