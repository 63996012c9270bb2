#pragma once
// Marks the settings window variant that is used on every platform: it takes the name
// "SettingsWindow" when it wakes.

#include "engine/Component.h"

namespace mz {

class SettingsAndroid : public ComponentOf<SettingsAndroid> {
protected:
    void Awake() override;
};

}  // namespace mz
