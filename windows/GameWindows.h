#pragma once
// The board's calls into the game windows: the end of a game opens the level-up or
// results window, the time-out opens the out-of-time offer. The pause dialog and the
// menu calls stay with the window framework's implementation this one wraps.

#include <memory>

#include "board/IGameWindows.h"

namespace mz {

class GameWindows : public IGameWindows {
public:
    // `framework`: what was installed before (the window framework's); may be null, then
    // the board's own stand-in answers those calls.
    explicit GameWindows(std::shared_ptr<IGameWindows> framework);

    void ShowGameEndWindow(const GameBoard::GameResult& result) override;
    void ShowOutOfTurns(std::shared_ptr<const GameBoard::GameResult> result) override;
    void ShowGamePaused() override;
    void HideMenuUI(bool animate) override;
    void HideTournaments(bool animate) override;

private:
    std::shared_ptr<IGameWindows> framework_;
};

}  // namespace mz
