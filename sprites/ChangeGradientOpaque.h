#pragma once
// Makes its object's gradient-coloured sprite draw without blending: when it starts,
// the renderer's own copy of its material gets the opaque texture-times-vertex-colour
// shader ("Unlit/Opaque Colored"); the shared material is left alone.

#include "engine/Component.h"

namespace mz {

class ChangeGradientOpaque : public ComponentOf<ChangeGradientOpaque> {
protected:
    void Start() override;
};

}  // namespace mz
