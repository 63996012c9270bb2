#pragma once
// A recording stand-in for the tutorials: the active tutorials are a set the test
// fills, the game hooks are counted and can run a test's own step (as a tutorial
// script's hook would, between the board's set-up and its "Start").

#include <functional>
#include <set>

#include "board/IBoardTutorials.h"

namespace mz::test {

class RecordingTutorials : public IBoardTutorials {
public:
    std::set<int> active;
    bool preventMatching = false;
    int gameInits = 0;
    int gameMatches = 0;
    std::function<void(GameBoard&)> onGameInit;
    std::function<void(GameBoard&)> onGameMatch;

    bool IsTutorialActive(int id) override { return active.count(id) > 0; }
    bool TutorialsPreventMatching() override { return preventMatching; }
    void OnGameInit(GameBoard& board) override {
        ++gameInits;
        if (onGameInit) onGameInit(board);
    }
    void OnGameMatch(GameBoard& board) override {
        ++gameMatches;
        if (onGameMatch) onGameMatch(board);
    }
};

}  // namespace mz::test
