#pragma once
// The offer at a game's time-out ("OutOfTurns"): an 8.45 s countdown during which the
// player buys 15 more seconds for 7 gems or spins the wheel of time; giving up or the
// countdown's end finishes the game (with the final splash when something is left to
// fire). Each way out clears the shown flag first, so only one of them ever acts for a
// showing: a tap and the time-out in one frame, a second tap, a tap while it slides out
// or a store that reports back late cannot give up twice or charge after giving up.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "board/GameBoard.h"
#include "engine/Ref.h"
#include "engine/toolkit/ScenePaths.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/WindowListener.h"

namespace mz {

class OutOfTurnsWindow : public ComponentOf<OutOfTurnsWindow, WindowListener> {
public:
    static constexpr float TIME_LEFT_INITIAL = 8.45f;

    std::vector<Ref<GameObject>> topBotFrames;
    Ref<GameObject> mainCont, spinWheelButton, giveUpCont;
    Ref<SpriteText> scoreText, continueText, buyMovesText, wheelMovesText, buyMovesCost, timeLeftText;

    bool isShown = false;
    bool pauseTime = false;
    float timeLeft = 0;
    GameBoard::GameResult res;

    // Buttons.
    void BuyMoves();
    void SpinWheel();
    void GiveUp();

    const MessageTable* GetMessageTable() const override;
    const WindowVerbs* GetWindowVerbs() const override;
    // Parameters: the paths of the fields above by their names ("topBotFrames" a list).
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void answerShow(const WindowEvent& e);
    void answerHide() { isShown = false; }
    void pauseTimer();
    void addWheelMoves(const WindowEvent& e);
    void show(const GameBoard::GameResult& result);
    void drawTime();
    void removeContent();

    ScenePaths paths_;
    int showing_ = 0;  // counts showings, so that a late store report knows its own
};

}  // namespace mz
