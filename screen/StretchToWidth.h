#pragma once
// Scales a background to the virtual canvas's width, with 5 % to spare, once, when it
// wakes.

#include "engine/Component.h"

namespace mz {

class StretchToWidth : public ComponentOf<StretchToWidth> {
protected:
    void Awake() override;
};

}  // namespace mz
