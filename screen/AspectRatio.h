#pragma once
// On the menu's orthographic camera: sizes the view to the virtual canvas (half its
// height) once, when it wakes. Our renderer always sorts by depth along the view axis,
// and the desktop shell paces frames by the display, so neither needs setting here.

#include "engine/Component.h"

namespace mz {

class AspectRatio : public ComponentOf<AspectRatio> {
protected:
    void Awake() override;
};

}  // namespace mz
