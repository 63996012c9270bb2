#pragma once
// A recording stand-in for the game windows: every call the board makes is kept in
// order. By itself it answers nothing (the out-of-time offer and the pause dialog stay
// open until a test answers them); with `forward` set every call also goes on to that
// implementation (the desktop stand-in, say), after it is recorded.

#include <memory>
#include <string>
#include <vector>

#include "board/IGameWindows.h"

namespace mz::test {

class RecordingGameWindows : public IGameWindows {
public:
    std::vector<GameBoard::GameResult> endWindows;  // ShowGameEndWindow, in order
    std::vector<std::shared_ptr<const GameBoard::GameResult>> outOfTurns;
    int pausedShown = 0;
    std::vector<bool> menuHidden, tournamentsHidden;  // the animate flags
    std::vector<std::string> calls;                   // every call by name, in order
    IGameWindows* forward = nullptr;

    void ShowGameEndWindow(const GameBoard::GameResult& result) override {
        endWindows.push_back(result);
        calls.push_back("ShowGameEndWindow");
        if (forward) forward->ShowGameEndWindow(result);
    }
    void ShowOutOfTurns(std::shared_ptr<const GameBoard::GameResult> result) override {
        outOfTurns.push_back(result);
        calls.push_back("ShowOutOfTurns");
        if (forward) forward->ShowOutOfTurns(std::move(result));
    }
    void ShowGamePaused() override {
        ++pausedShown;
        calls.push_back("ShowGamePaused");
        if (forward) forward->ShowGamePaused();
    }
    void HideMenuUI(bool animate) override {
        menuHidden.push_back(animate);
        calls.push_back("HideMenuUI");
        if (forward) forward->HideMenuUI(animate);
    }
    void HideTournaments(bool animate) override {
        tournamentsHidden.push_back(animate);
        calls.push_back("HideTournaments");
        if (forward) forward->HideTournaments(animate);
    }
};

}  // namespace mz::test
