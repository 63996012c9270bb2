#pragma once
// The menu's home window "Tournaments": three tabs chosen by a game type (the daily
// ladder, the friend challenges, the red/blue team battle), the play button that starts
// a game of the selected type through the start window, the wheel and settings
// buttons. It lives for the whole run, so it also refreshes the tournaments every 30 s
// while one is due, stores the profile on pause and quit and pre-fills the object pool
// for the board. During the starter phase every rebuild makes sure there is a daily
// tournament to show (a local six-player one when the server has none).
//
// Buttons and verbs that start something act only while the hub is shown; starting a
// game hides it at once, so a second tap in the same frame does nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/ChallengeData.h"
#include "foundation/WindowListener.h"
#include "windows/SceneSlots.h"

namespace mz {

class UIScrollableArea;

class TournamentsWindow : public ComponentOf<TournamentsWindow, WindowListener> {
public:
    static constexpr int TOURNAMENT_UPDATE_DELAY = 30;
    static constexpr float TEAM_BATTLE_BAR_WIDTH = 868;

    int currentType = 1;  // Constants::GAME_TYPE_DAILY
    int tournamentUpdateTime = 0;
    std::string lastTournamentId;
    bool tournamentScrolled = false;
    bool challengesScrolled = false;
    bool isShown = false;
    bool animatingPosition = false;
    int lastChallengesCount = 999;

    float itemsOffset = 0;
    float itemsHeight = 150;
    float challengeItemsOffset = 0;
    float challengeItemsHeight = 220;

    // --- buttons ---
    void PlayTournament();
    void SwitchDaily();
    void SwitchChallenges();
    void SwitchTeamBattle();
    void switchTab(int tabId);
    void ShowWheelWindow();
    void ShowSettings();
    void RandomChallenge();
    // The challenge tab's social-connect button.
    void ConnectFacebook();
    void OnDailyTournamentScroll() { tournamentScrolled = true; }
    void OnChallengesScroll() { challengesScrolled = true; }

    // --- the rebuild and its parts ---
    void updateTournament(bool animatePos);
    void updateTimeLeft();
    void updateTournaments();
    void updateWheelButton();
    void updateStarterTournament();
    void updateRandomChallengeButton();
    void updateChallengeCount();
    void commitData();

    // The ladder's rows in order (rebuilt each time), for tests and the climb.
    const std::vector<Ref<GameObject>>& LadderRows() const { return ladderRows_; }
    const std::vector<Ref<GameObject>>& ChallengeRows() const { return challengeRows_; }
    UIScrollableArea* DailyScroll();
    UIScrollableArea* ChallengesScroll();

    const MessageTable* GetMessageTable() const override;
    const WindowVerbs* GetWindowVerbs() const override;
    // Parameters: the scene paths of the hub's parts (see the key list in the source),
    // "itemsOffset", "itemsHeight", "challengeItemsOffset", "challengeItemsHeight".
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void HandleOtherEvent(const IEvent& e) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    // Verbs.
    void answerShow(const WindowEvent& e);
    void answerHide();
    void answerUpdateChallengeCount();
    void answerSwitchChallenges();
    void answerSwitchTeamBattle();
    void highlightStartGame(bool on);
    void answerHighlightStartGame() { highlightStartGame(true); }
    void answerUnhighlightStartGame() { highlightStartGame(false); }
    void fillDaily(bool animatePos);
    void fillTeam();
    void fillChallenges();
    void fillLockedChallenges();
    void fillFriendSuggestions();
    void showLoadingTab();
    void animateUserItem(GameObject* row);
    void afterShow();
    int actionableChallenges() const;
    // Shows only the rows that lie wholly inside their list's visible area.
    static void cullRows(UIScrollableArea* area, const std::vector<Ref<GameObject>>& rows, float rowHeight);

    SceneSlots slots_;
    std::vector<Ref<GameObject>> ladderRows_;
    std::vector<Ref<GameObject>> challengeRows_;
    bool started_ = false;
};

}  // namespace mz
