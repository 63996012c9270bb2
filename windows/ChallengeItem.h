#pragma once
// Friend challenges: a row of the hub's challenge tab ("ChallengeItem"), the result
// window "ChallengeFinished" that a finished challenge game opens, its two player
// panels, and the friend suggestion item ("FacebookFriendItem").
//
// A result challenge pays once: it leaves the player's list (and the stored profile)
// before its reward is granted, so neither a second tap nor a restart can collect it
// again. Row buttons act once per row.

#include <cstdint>
#include <memory>
#include <string>

#include "data/ChallengeData.h"
#include "engine/Component.h"
#include "foundation/WindowListener.h"
#include "windows/SceneSlots.h"

namespace mz {

class ChallengeItem : public ComponentOf<ChallengeItem> {
public:
    std::shared_ptr<ChallengeData> challenge;

    void Init(std::shared_ptr<ChallengeData> c);
    void DisableButtons();
    void updateTimeLeft();
    void OnButtonAccept();
    void OnButtonReject();
    void OnButtonRematch();

    const MessageTable* GetMessageTable() const override;
    // Parameters (paths): "background", "playerIcon", "playerLevel", "mainText",
    // "textNoButtons", "timeLeft", "rewardCont" (a RewardContScript), "rematchText",
    // "buttonsAcceptReject", "buttonsReward", "buttonsAccept", "buttonsRematch".
    void Load(const ComponentParams& params) override;

protected:
    void Update() override { updateTimeLeft(); }

private:
    SceneSlots slots_;
    bool answered_ = false;  // accept, reject or collect done
    bool rematched_ = false;
};

class ChallengeFinishedPlayerScript : public ComponentOf<ChallengeFinishedPlayerScript> {
public:
    void Init(std::int64_t userId, const std::string& fbUid, int level, const std::string& name, int score,
              bool hasWon);
    // Parameters (paths): "icon", "levelText", "nameText", "scoreText", "winSprite".
    void Load(const ComponentParams& params) override;

private:
    SceneSlots slots_;
};

class ChallengeFinishedWindow : public ComponentOf<ChallengeFinishedWindow, WindowListener> {
public:
    std::shared_ptr<ChallengeData> challenge;
    bool isShown = false;

    void Rematch();
    void Close();
    // Sends the acknowledgement at once, drops the challenge from the list and stores it.
    static void removeResult(const std::string& challengeId);

    const MessageTable* GetMessageTable() const override;
    const WindowVerbs* GetWindowVerbs() const override;
    // Parameters (paths): "rematchButton", "closeButton", "titleText", "titleCont",
    // "topCont", "botCont", "wonCont", "lostCont", "leftPlayer", "rightPlayer",
    // "rewardCont", "rematchButtonText", "closeButtonText".
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void answerShow(const WindowEvent& e);
    void answerHide() { isShown = false; }
    void answerCall(const WindowEvent& e) { removeResult(e.category); }
    void initCont(const std::string& challengeId, int score, int opponentScore);
    SceneSlots slots_;
};

// A friend offered for a challenge under the challenge list: the row's button challenges
// the friend once, then the row stays grey until the tab rebuilds its rows.
class FacebookFriendItem : public ComponentOf<FacebookFriendItem> {
public:
    std::int64_t userId = 0;
    std::string fbUid, userName;
    int userLevel = 0;
    void Init(std::int64_t playerId, const std::string& playerFbuid, const std::string& name, int level);
    // Sends the challenge at once (a daily level drawn at random), then greys the row.
    void Challenge();
    bool challenged() const { return challenged_; }

    const MessageTable* GetMessageTable() const override;
    // Parameters (paths): "icon" (its PlayerIconScript), "nameText", "levelText",
    // "uiItem" (the row's button), "bgSprite".
    void Load(const ComponentParams& params) override;

private:
    SceneSlots slots_;
    bool challenged_ = false;
};

}  // namespace mz
