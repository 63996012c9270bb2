#pragma once
// Turns its object about z by a tween's value in degrees ("raysRotationZ"): the level-up
// rays, the wheel button's spin.

#include "engine/Component.h"

namespace mz {

class RaysRotationScript : public ComponentOf<RaysRotationScript, Component> {
public:
    void raysRotationZ(float degrees);
    const MessageTable* GetMessageTable() const override;
};

}  // namespace mz
