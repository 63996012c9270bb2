#pragma once
// The bottom bar: red against blue totals of the running team battle (64-bit) and the
// pending team reward. Refreshes on TOURNAMENTS, ALL and "Show"; answers where the
// team icons are ("Team1Position", "Team2Position"); counts a scored game up
// ("AnimateTeam1", "AnimateTeam2" with the amount in `param`). Its settings button stands
// aside while a window with a settings button of its own (the hub) is shown.

#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/toolkit/SpriteBase.h"
#include "engine/toolkit/SpriteText.h"
#include "engine/toolkit/UIProgressBar.h"
#include "foundation/WindowListener.h"

namespace mz {

class MainBottomBarScript : public ComponentOf<MainBottomBarScript, WindowListener> {
public:
    Ref<GameObject> mainCont, battleCont;
    Ref<SpriteText> team1Score, team2Score;
    Ref<UIProgressBar> team1Progress, team2Progress;
    Ref<GameObject> teamBattleRewardCont;
    Ref<SpriteBase> teamBattleRewardSprite;
    Ref<GameObject> team1Obj, team2Obj, teamProgressHighlight;
    Ref<GameObject> settingsButton;
    std::string settingsHiddenWith;     // the window's object name
    float TEAM_BATTLE_BAR_WIDTH = 607;  // design units

    // The red team's share of red + blue; 0.5 when the sum is 0 or less.
    static float Share(std::int64_t red, std::int64_t blue);

    void ShowTearmRewards();
    void updateCont();
    void animateTeam(int team, int amount);
    // Tween receivers: the bars' split, and the count-up's progress 0..1.
    void animateProgress(float val);
    void animateScores(float t);

    const MessageTable* GetMessageTable() const override;
    const WindowVerbs* GetWindowVerbs() const override;
    // Parameters: every reference above by its name (paths); "settingsHiddenWith".
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void Update() override;
    void HandleOtherEvent(const IEvent& e) override;

private:
    Vector3 team1Position() const;
    Vector3 team2Position() const;
    void animateTeam1(const WindowEvent& e);
    void animateTeam2(const WindowEvent& e);
    std::string paths_[12];
    // The count-up in progress: totals from and to.
    std::int64_t fromRed_ = 0, fromBlue_ = 0, toRed_ = 0, toBlue_ = 0;
};

}  // namespace mz
