#pragma once
// A new player level after a game ("LevelUp"): raises the level by one when the game's
// XP reaches it, carries the surplus on to the results, credits that level's reward and
// shows the power-up it unlocks; "Yay!" opens the results. The level and its reward are
// granted once per game, and only with the level this window raised.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/GameBoard.h"
#include "engine/Ref.h"
#include "engine/toolkit/ScenePaths.h"
#include "engine/toolkit/SpriteBase.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/WindowListener.h"

namespace mz {

class LevelUpWindow : public ComponentOf<LevelUpWindow, WindowListener> {
public:
    Ref<GameObject> powerupUnlockedCont, noPowerupCont;
    std::vector<Ref<SpriteText>> levelText, scoreBonus, rewardText, levelUpLabel, okButton;
    std::vector<Ref<GameObject>> rewardCont, raysObj, nextPowerups;
    std::vector<Ref<SpriteBase>> rewardIcon;
    Ref<SpriteText> powerupUnlockedText, nextLevelsText;
    // Each power-up's unlock level, in every panel that shows it.
    std::vector<Ref<SpriteText>> powerupLevelTextBomb, powerupLevelTextHourglass, powerupLevelTextPotion,
        powerupLevelTextLightning, powerupLevelTextPuzzle;
    Ref<SpriteBase> powerupIcon;
    GameBoard::GameResult res;

    void Close();
    bool IsShown() const { return shown_; }
    // The power-up that becomes available at `level` (the last in the table), or 0.
    static int UnlockedPowerup(int level);

    const MessageTable* GetMessageTable() const override;
    const WindowVerbs* GetWindowVerbs() const override;
    // Parameters: the paths of the fields above by their names (lists for the arrays).
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void answerShow(const WindowEvent& e);
    void answerHide();
    void show(const GameBoard::GameResult& result);

    bool shown_ = false;
    std::weak_ptr<const GameBoard::GameStats> raisedFor_;  // the game whose level this window raised last
    int raisedSurplus_ = 0;
    ScenePaths paths_;
};

}  // namespace mz
