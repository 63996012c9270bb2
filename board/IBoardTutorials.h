#pragma once
// What the board asks of the tutorials, which sit above it: the tutorial table's
// questions (GUITutorials) and the overlay's game hooks (GUITutorialCont). Installed
// with BoardHooks::SetTutorials; the desktop stand-in knows no active tutorial.

namespace mz {

class GameBoard;

class IBoardTutorials {
public:
    virtual ~IBoardTutorials() = default;
    // GUITutorials.IsTutorialActive.
    virtual bool IsTutorialActive(int id) = 0;
    // GUITutorials.TutorialsPreventMatching: the board then ignores taps.
    virtual bool TutorialsPreventMatching() = 0;
    // GUITutorialCont.OnGameInit: a new board, before "Start" is queued.
    virtual void OnGameInit(GameBoard& board) = 0;
    // GUITutorialCont.OnGameMatch: a refill settled (before its pending call), or a
    // puzzle regroup ended.
    virtual void OnGameMatch(GameBoard& board) = 0;
};

}  // namespace mz
