#pragma once
// The tutorials behind the board's and the menus' hooks: questions go to the tutorial
// table, events to the dispatcher (GUITutorialCont).

#include <any>
#include <string>

#include "board/IBoardTutorials.h"
#include "gui/GuiHooks.h"

namespace mz {

class TutorialService : public IBoardTutorials, public ITutorialService {
public:
    bool IsTutorialActive(int id) override;
    bool TutorialsPreventMatching() override;
    void OnGameInit(GameBoard& board) override;
    void OnGameMatch(GameBoard& board) override;
    void OnGameEnded(const std::any& result) override;
    void OnWindowOpen(const std::string& window, int param) override;
    void OnButtonClick(const std::string& button, int param) override;
};

}  // namespace mz
