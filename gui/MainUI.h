#pragma once
// Leftover holder of the menu's power-up checkboxes; it has no behaviour.

#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/toolkit/UIToggleButton.h"

namespace mz {

class MainUI : public ComponentOf<MainUI> {
public:
    std::vector<Ref<UIToggleButton>> checkboxes, checkboxesNormal;
    std::array<bool, 5> zennikPowerups{}, normalPowerups{};
};

}  // namespace mz
