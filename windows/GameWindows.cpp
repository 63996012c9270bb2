/*
 * Routes the board's window requests to the menu's windows. The end of a game goes through
 * GUIUtils and running out of turns becomes a queued event, while pausing and hiding are passed to
 * the framework object given at construction, or to the board's default when that is null.
 */
#include "windows/GameWindows.h"

#include <utility>

#include "board/BoardHooks.h"
#include "foundation/WindowEvent.h"
#include "gui/GUIUtils.h"
#include "windows/WindowKit.h"

namespace mz {
namespace {

// The board's stand-in, reached by taking it out of the hook for a moment.
IGameWindows& standIn() {
    // Held here so the installed object survives the swap and can be put back.
    std::shared_ptr<IGameWindows> installed = BoardHooks::SetWindows(nullptr);
    IGameWindows& fallback = BoardHooks::Windows();
    BoardHooks::SetWindows(std::move(installed));
    return fallback;
}

}  // namespace

GameWindows::GameWindows(std::shared_ptr<IGameWindows> framework) : framework_(std::move(framework)) {}

void GameWindows::ShowGameEndWindow(const GameBoard::GameResult& result) {
    GUIUtils::ShowGameEndWindow(result);
}

void GameWindows::ShowOutOfTurns(std::shared_ptr<const GameBoard::GameResult> result) {
    // A null result shows nothing; otherwise the event carries its own copy.
    if (!result) return;
    WindowEvent show("OutOfTurns", "Show");
    show.obj = *result;
    WindowKit::Queue(std::move(show));
}

void GameWindows::ShowGamePaused() {
    (framework_ ? *framework_ : standIn()).ShowGamePaused();
}

void GameWindows::HideMenuUI(bool animate) {
    (framework_ ? *framework_ : standIn()).HideMenuUI(animate);
}

void GameWindows::HideTournaments(bool animate) {
    (framework_ ? *framework_ : standIn()).HideTournaments(animate);
}

}  // namespace mz
