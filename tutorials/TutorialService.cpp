/*
 * Forwards the calls of the board and the menus to the tutorial code and keeps no state of its
 * own. Only OnGameEnded does more: it unpacks the result before passing it on.
 */
#include "tutorials/TutorialService.h"

#include "board/GameBoard.h"
#include "engine/Log.h"
#include "tutorials/GUITutorialCont.h"
#include "tutorials/GUITutorials.h"

namespace mz {

bool TutorialService::IsTutorialActive(int id) {
    return GUITutorials::Instance().IsTutorialActive(id);
}

bool TutorialService::TutorialsPreventMatching() {
    return GUITutorialCont::TutorialsPreventMatching();
}

void TutorialService::OnGameInit(GameBoard& board) {
    GUITutorialCont::OnGameInit(board);
}

void TutorialService::OnGameMatch(GameBoard& board) {
    GUITutorialCont::OnGameMatch(board);
}

void TutorialService::OnGameEnded(const std::any& result) {
    // The pointer form of any_cast gives null for an empty value or another type instead of
    // throwing, so such a result is logged and dropped.
    const auto* res = std::any_cast<GameBoard::GameResult>(&result);
    if (!res) {
        Log::Warning("tutorials: a game ended without a result record");
        return;
    }
    GUITutorialCont::OnGameEnded(*res);
}

void TutorialService::OnWindowOpen(const std::string& window, int param) {
    GUITutorialCont::OnWindowOpen(window, param);
}

void TutorialService::OnButtonClick(const std::string& button, int param) {
    GUITutorialCont::OnButtonClick(button, param);
}

}  // namespace mz
