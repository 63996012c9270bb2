#pragma once
// One row of the tutorial table: the tutorial, its script, the lowest player level at
// which it can be active and the tutorial that must be done first.

#include <memory>

#include "data/Constants.h"

namespace mz {

class GUITutorialBase;

struct GUITutorialData {
    int tutorialId = Constants::TUTORIAL_NONE;
    std::shared_ptr<GUITutorialBase> tutorial;
    int fromLevel = 0;
    int previousTutorial = Constants::TUTORIAL_NONE;
};

}  // namespace mz
