#pragma once
// The lightning (11), puzzle (12), mine (5) and hourglass (9) tutorials: on the start
// window the player gets five of the power-up and is shown its slot and the play button;
// in the game the power-up sits on a cell, the guided group around it is the only one
// that reacts, and the first match ends the tutorial and starts the clock. The four
// subclasses only fill the data.

#include <string>
#include <vector>

#include "tutorials/GUITutorialBase.h"

namespace mz {

class GUITutorialScriptPowerupRest : public GUITutorialBase {
public:
    GUITutorialScriptPowerupRest(int tutorialId, int powerupId);

    const int powerupId;
    bool isShown = false;
    int state = 0;
    std::string text1, text2, text3;
    Point powerupPosition;
    Vector2 highlightPosition{0, 0};
    Vector2 powerupItemPosition{0, 0};
    Vector2 tutorialCreaturePosition{300, 630};
    std::vector<Point> selectedTiles;

protected:
    const char* stepWindow() const override { return "StartGame"; }
    void onWindowOpen(const std::string& name, int param) override;
    void onButtonClick(const std::string& name, int param) override;
    void onGameInit(GameBoard& b) override;
    void onGameMatch(GameBoard& b) override;
};

class GUITutorialScriptPowerupLightning : public GUITutorialScriptPowerupRest {
public:
    GUITutorialScriptPowerupLightning(int tutorialId, int powerupId);
};

class GUITutorialScriptPowerupPuzzle : public GUITutorialScriptPowerupRest {
public:
    GUITutorialScriptPowerupPuzzle(int tutorialId, int powerupId);
};

class GUITutorialScriptPowerupBomb : public GUITutorialScriptPowerupRest {
public:
    GUITutorialScriptPowerupBomb(int tutorialId, int powerupId);
};

class GUITutorialScriptPowerupHourglass : public GUITutorialScriptPowerupRest {
public:
    GUITutorialScriptPowerupHourglass(int tutorialId, int powerupId);
};

}  // namespace mz
