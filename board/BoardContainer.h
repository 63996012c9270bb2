#pragma once
// Moves its object, authored around the origin, to the centre of the virtual screen
// (whose origin is the top-left corner, y up), once when the object wakes.

#include "engine/Component.h"

namespace mz {

class BoardContainer : public Component {
protected:
    void Awake() override;
};

}  // namespace mz
