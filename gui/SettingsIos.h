#pragma once
// Marks the other settings window variant, which is removed when it wakes.

#include "engine/Component.h"

namespace mz {

class SettingsIos : public ComponentOf<SettingsIos> {
protected:
    void Awake() override;
};

}  // namespace mz
