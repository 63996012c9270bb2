#pragma once
// What the tutorial character's bubble says, as a player reads it.

#include <algorithm>
#include <string>

#include "tutorials/GUITutorialCont.h"
#include "tutorials/TutorialCreature.h"

namespace mz::test {

// The shown character's bubble text on one line (the bubble wraps it); "" when no
// character is up or the one up is leaving.
inline std::string ShownBubbleText() {
    GUITutorialCont* overlay = GUITutorialCont::Instance();
    const TutorialCreature* c = overlay ? overlay->tutorialCreature() : nullptr;
    if (!c || c->IsRemoving()) return "";
    std::string shown = c->buttonTextCont->activeSelf() ? c->bubbleTextButton->Text() : c->bubbleTextNormal->Text();
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    return shown;
}

}  // namespace mz::test
