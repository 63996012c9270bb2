#pragma once
// A real window (see GameWindow.h) with the menus as the game installs them, the pause
// window included, behind fakes of the services; the menu scene itself is the test's to
// load.

#include <functional>
#include <memory>

#include "board/GameBoard.h"
#include "data/GameUtils.h"
#include "data/InitScript.h"
#include "gui/GUIUtils.h"
#include "gui/GUIWindow.h"
#include "gui/GuiComponents.h"
#include "gui/GuiHooks.h"
#include "tests/support/GuiFakes.h"
#include "tests/support/board/GameWindow.h"
#include "windows/ResultLedger.h"
#include "windows/WindowsComponents.h"

namespace mz::test {

class MenuWindowTest : public GameWindowTest {
protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        if (!Opened()) return;
        InstallGuiServices();
        InstallWindowsServices();
        gui_ = std::make_unique<GuiFakes>();
        GUIWindow::ResetForTesting();
        GUIUtils::ResetForTesting();
        ResultLedger::ResetForTesting();
        InitScript::INITIALIZING = true;
        GuiHooks::SetBoard(nullptr);  // the board hears the windows' board events itself
    }
    void TearDown() override {
        GameWindowTest::TearDown();
        InitScript::INITIALIZING = false;
        GUIWindow::ResetForTesting();
        GUIUtils::ResetForTesting();
        ResultLedger::ResetForTesting();
    }

    // A game is on the board and in play.
    bool InPlay() {
        return GameUtils::GameActive() && sandbox().root() && sandbox().root()->gameBoard() &&
               sandbox().board().CurrentState() == GameBoard::GameState::Play;
    }
    // Clicks until `answered` holds: a click can land while a window still moves, or be
    // late on a busy machine. At most three clicks, each given `seconds` of frames.
    bool ClickUntil(const std::function<void()>& click, const std::function<bool()>& answered, double seconds = 3) {
        for (int i = 0; i < 3; ++i) {
            click();
            if (HasFatalFailure()) return false;
            if (Pump(answered, seconds)) return true;
        }
        return false;
    }

    std::unique_ptr<GuiFakes> gui_;  // the services' fakes, the ads' among them
};

}  // namespace mz::test
