#pragma once
// The windows that tell the player about an ended tournament: "TournamentRewards" (the
// daily ladder's final place) and "TeamBattleRewards" (the winning team's reward). A
// watcher on the first opens one of them, once a second at most, while the hub is on
// screen, marks the reward done (stored) and acknowledges it to the server with a
// queued history action. They only show the prize: the wallet changes when the
// server's player record arrives.

#include <map>
#include <set>
#include <string>

#include "foundation/WindowListener.h"
#include "windows/SceneSlots.h"

namespace mz {

class TournamentRewardsWindow : public ComponentOf<TournamentRewardsWindow, WindowListener> {
public:
    bool isShown = false;
    std::set<std::string> tournamentRewardsDone;
    std::set<int> teamRewardsDone;

    void checkState();
    void Close();

    const MessageTable* GetMessageTable() const override;
    const WindowVerbs* GetWindowVerbs() const override;
    // Parameters (paths): "placeBadge", "firstPlaceCont", "restCont", "buttonText",
    // "restText", "firstPlaceText", "firstPlacePowerupSprite", "firstPlacePowerupText",
    // "firstPlaceCoinsText", "firstPlaceGemsText".
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void answerShow(const WindowEvent& e);
    void answerHide() { isShown = false; }
    void initContent(int type);
    SceneSlots slots_;
    bool started_ = false;
};

class TeamBattleRewardsWindow : public ComponentOf<TeamBattleRewardsWindow, WindowListener> {
public:
    bool isShown = false;

    void Close();
    void updateTimeLeft();

    const MessageTable* GetMessageTable() const override;
    const WindowVerbs* GetWindowVerbs() const override;
    // Parameters (paths): "mainText", "buttonText", "timeLeftText", "redSprite", "blueSprite".
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void answerShow(const WindowEvent& e);
    void answerHide() { isShown = false; }
    void initContent(bool updateServer);
    SceneSlots slots_;
};

}  // namespace mz
