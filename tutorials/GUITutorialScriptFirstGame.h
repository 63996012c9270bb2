#pragma once
// The first game (tutorial 1, level 10001): three guided taps on groups of three or more,
// a bubble whose Continue starts a free 15 s, and the tutorial done at the game's end.

#include "tutorials/BoardRef.h"
#include "tutorials/GUITutorialBase.h"

namespace mz {

class GUITutorialScriptFirstGame : public GUITutorialBase {
public:
    using GUITutorialBase::GUITutorialBase;
    int state = 0;
    BoardRef board;

    // The last bubble's Continue: the clock starts.
    void finishCallback();

protected:
    void onGameInit(GameBoard& b) override;
    void onGameMatch(GameBoard& b) override;
    bool preventMatching() override { return state == 3; }
    void onGameEnded(const GameBoard::GameResult& res) override;
};

}  // namespace mz
