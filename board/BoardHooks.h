#pragma once
// The board's calls into the window framework, the game windows and the tutorials,
// which depend on the board and so cannot be called from it directly. Each is an
// interface here; the subsystem installs its implementation at start-up. Until then
// (and whenever null is installed) a desktop stand-in does the least the call asks:
//
//   Windows()   ShowGameEndWindow logs the result, reports the game to the server
//               (ACTION_GAME_COMPLETED, as the results window does when it opens) and
//               returns to the menu. ShowOutOfTurns lets the offer pass at once, as a
//               countdown that ran out would: "FinalSplash" when the result shows
//               boosters or a bar of at least FINAL_SPLASH_FROM_BOOSTER_BAR, else the
//               game ends. ShowGamePaused has no dialog to wait for and resumes the game
//               at once. ReturnToMenu clears the game-active flag and removes the game
//               scene ("NormalGame", "Destroy"); the menu calls send their window events.
//               The last result it was shown stays for the desktop's result screen
//               (LastDesktopResult).
//   Tutorials() no tutorial is active, none prevents matching, the hooks do nothing.
//
// Main thread only. The hook keeps its own reference to what is installed.

#include <memory>
#include <optional>

#include "board/GameBoard.h"
#include "board/IBoardTutorials.h"
#include "board/IGameWindows.h"

namespace mz {

class BoardHooks {
public:
    BoardHooks() = delete;

    static IGameWindows& Windows();
    static IBoardTutorials& Tutorials();

    // Each installs `service` (null: the desktop stand-in again) and returns the one it
    // replaces (null when that was the stand-in).
    static std::shared_ptr<IGameWindows> SetWindows(std::shared_ptr<IGameWindows> service);
    static std::shared_ptr<IBoardTutorials> SetTutorials(std::shared_ptr<IBoardTutorials> service);

    // The result the desktop stand-in's end window was last given (none before the first
    // game ends, and again after Forget).
    static const std::optional<GameBoard::GameResult>& LastDesktopResult();
    static void ForgetDesktopResult();
};

}  // namespace mz
