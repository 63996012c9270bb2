#pragma once
// The results window of the first tutorial game ("GameEndedTutorial"): removes the game,
// counts up the score with its bonus, the coins and the XP, credits them 3.5 s after it
// opens, reports the game, and its Play button (shown after 4.5 s) starts the next game,
// which the start window sends to the frenzy tutorial. A "Show" without a result is
// ignored; a result shown twice pays and reports once; Play acts once per showing.

#include "board/GameBoard.h"
#include "engine/Ref.h"
#include "engine/toolkit/ScenePaths.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/WindowListener.h"

namespace mz {

class ActionResponse;

class GameEndedTutorialWindow : public ComponentOf<GameEndedTutorialWindow, WindowListener> {
public:
    Ref<SpriteText> scoreLabel, scoreText, scoreBonus;
    Ref<GameObject> coinsIcon, xpIcon;
    Ref<SpriteText> coinsText, xpText;
    Ref<GameObject> buttonObj;
    Ref<SpriteText> buttonText;
    GameBoard::GameResult res;
    int scoreBonusPercent = 0;
    int teamBattleAmount = 0;

    void Close();
    void animateScoreBonus(int amount);
    void gameCompletedCallback(const ActionResponse& response);
    bool IsShown() const { return shown_; }

    const MessageTable* GetMessageTable() const override;
    const WindowVerbs* GetWindowVerbs() const override;
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void answerShow(const WindowEvent& e);
    void answerHide();
    void initCont(const GameBoard::GameResult& result);
    void animateNumbers(const GameBoard::GameResult& shown, bool pay);

    ScenePaths paths_;
    bool shown_ = false;
};

}  // namespace mz
