#pragma once
// The parent of the windows' content: centres the design canvas on the virtual canvas
// once, when it wakes (keeps its own z).

#include "engine/Component.h"

namespace mz {

class GUIWindowContainer : public ComponentOf<GUIWindowContainer> {
protected:
    void Awake() override;
};

}  // namespace mz
