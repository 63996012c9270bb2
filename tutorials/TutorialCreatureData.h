#pragma once
// Where a tutorial step puts the character, and whether its bubble has a Continue button.

#include "engine/Math.h"

namespace mz {

struct TutorialCreatureData {
    float scale = 1;
    Vector2 position{0, 0};
    bool continueButton = false;

    TutorialCreatureData() = default;
    TutorialCreatureData(Vector2 position, bool continueButton) : position(position), continueButton(continueButton) {}
};

}  // namespace mz
