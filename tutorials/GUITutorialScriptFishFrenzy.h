#pragma once
// The frenzy game (tutorial 2, level 10003): the series starts four short of full, four
// guided matches fill it, the fifth match starts the clock; done at the game's end.

#include "tutorials/GUITutorialBase.h"

namespace mz {

class GUITutorialScriptFishFrenzy : public GUITutorialBase {
public:
    using GUITutorialBase::GUITutorialBase;
    int state = 0;

protected:
    void onGameInit(GameBoard& b) override;
    void onGameMatch(GameBoard& b) override;
    void onGameEnded(const GameBoard::GameResult& res) override;
};

}  // namespace mz
