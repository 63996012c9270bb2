#pragma once
// The results of a finished game ("GameEnded"): it removes the board scene, reports the
// game to the server at once, updates the offline starter ladder, then counts up the
// score, credits the coins and XP at 3.5 s, sends this game's team-battle share and
// shows the OK button with one follow-up prompt. Closing it opens a challenge result or
// the hub. One result is reported and credited once, however often it is shown; OK and
// the back key act once per showing.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "board/GameBoard.h"
#include "engine/Ref.h"
#include "engine/toolkit/ScenePaths.h"
#include "engine/toolkit/SpriteBase.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/WindowListener.h"

namespace mz {

class ActionResponse;

class GameEndedWindow : public ComponentOf<GameEndedWindow, WindowListener> {
public:
    Ref<GameObject> windowCont, connectFacebookCont, coinsIcon, xpIcon, scoreXpCoinsCont, teamBattleCont, buttonObj;
    Ref<SpriteText> challengeResult, scoreLabel, scoreText, scoreBonus, coinsText, xpText, teamBattleLabel,
        teamBattleText, buttonText;
    Ref<SpriteBase> teamBattleIcon;
    float noTeamBattleDiff = 0, connectFacebookWindowContDiff = 0, connectFacebookContDiff = 0;

    GameBoard::GameResult res;
    int scoreBonusPercent = 0;
    int teamBattleAmount = 0;
    std::optional<std::string> rewardChallengeId;

    // Buttons.
    void Close();
    void ConnectFacebook();
    // Tween receiver of the bonus line.
    void animateScoreBonus(int amount);

    // This game's share of the team battle by its goal (0 without a battle).
    static int TeamBattleAmount(const GameBoard::GameResult& result);
    bool IsShown() const { return shown_; }

    const MessageTable* GetMessageTable() const override;
    const WindowVerbs* GetWindowVerbs() const override;
    // Parameters: the paths of the fields above by their names, and the three offsets.
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void Start() override;
    void HandleOtherEvent(const IEvent& e) override;

private:
    void answerShow(const WindowEvent& e);
    void answerHide() { shown_ = false; }
    void open(const GameBoard::GameResult& result);
    void report();
    void updateStarterTournament();
    void creditCoinsXp(const GameBoard::GameResult& result);
    void flyCoinsXp();
    void flyTeamShare(int amount);
    void processStats(const GameBoard::GameResult& result);
    void followUp();
    void layoutSocial();
    void onReply(const ActionResponse& response);

    bool shown_ = false;
    bool teamBlockShown_ = false;
    ScenePaths paths_;
};

}  // namespace mz
