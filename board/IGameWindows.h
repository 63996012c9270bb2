#pragma once
// What the board and its scene ask of the window framework and the game windows,
// which sit above the board: the end of a game, the out-of-time offer, the pause
// dialog and the menu flow calls of the developer start. The windows install their
// implementation with BoardHooks::SetWindows; until then a desktop stand-in answers
// (see BoardHooks.h).

#include <memory>

#include "board/GameBoard.h"

namespace mz {

class IGameWindows {
public:
    virtual ~IGameWindows() = default;
    // GUIUtils.ShowGameEndWindow: opens the window that shows a finished game.
    virtual void ShowGameEndWindow(const GameBoard::GameResult& result) = 0;
    // The out-of-time window ("OutOfTurns", "Show") with the result at the time-out; it
    // answers the board later with "AdditionalGameTime", "AdditionalGameTimeWheel" or
    // "FinalSplash", or ends the game itself.
    virtual void ShowOutOfTurns(std::shared_ptr<const GameBoard::GameResult> result) = 0;
    // The pause dialog ("GamePaused", "Show", not animated); its resume triggers
    // "GameResumed".
    virtual void ShowGamePaused() = 0;
    // GUIUtils.HideMenuUI and GUIUtils.HideTournaments.
    virtual void HideMenuUI(bool animate) = 0;
    virtual void HideTournaments(bool animate) = 0;
};

}  // namespace mz
