#pragma once
// Stretches the GradientBuilder on its object over the whole virtual screen, with 5 %
// to spare, when it starts (after the builder has built once).

#include "engine/Component.h"

namespace mz {

class GradientFullscreen : public ComponentOf<GradientFullscreen> {
protected:
    void Start() override;
};

}  // namespace mz
