#pragma once
// A pointing arrow that breathes: its scale swings between (1.05, 0.95) and (0.95, 1.05).

#include "engine/Component.h"

namespace mz {

class GUIArrowScript : public ComponentOf<GUIArrowScript> {
public:
    float ANIM_TIME = 1;  // s

protected:
    void Awake() override;
};

}  // namespace mz
