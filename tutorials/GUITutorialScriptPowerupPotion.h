#pragma once
// The potion tutorial (10): on the start window the player gets the coins for five
// potions, is shown the coins, the potion slot (checking it buys one) and the play
// button; in the game the potion sits on (4, 6), one guided tap uses it and a closing
// bubble's Continue ends the tutorial.

#include "tutorials/BoardRef.h"
#include "tutorials/GUITutorialBase.h"

namespace mz {

class GUITutorialScriptPowerupPotion : public GUITutorialBase {
public:
    using GUITutorialBase::GUITutorialBase;
    bool isShown = false;
    int state = 0;
    BoardRef board;

    void showStep2();
    void onStep6();
    // The coins the first step gives: five potions' price.
    static int GiftCoins();

protected:
    const char* stepWindow() const override { return "StartGame"; }
    void onWindowOpen(const std::string& name, int param) override;
    void onButtonClick(const std::string& name, int param) override;
    void onGameInit(GameBoard& b) override;
    void onGameMatch(GameBoard& b) override;
    bool preventMatching() override { return state == 6; }
};

}  // namespace mz
