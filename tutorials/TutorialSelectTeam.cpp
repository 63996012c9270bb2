/*
 * Puts up the window's texts and sets the two boss figures moving, then turns one press into a
 * team choice. Scene paths are read in Load and bound in Awake, so the references are filled
 * before Start uses them. Button presses and window events arrive by name through two tables; the
 * "Show" and "Hide" verbs switch shown_, and selectTeam acts only while it is set.
 */
#include "tutorials/TutorialSelectTeam.h"

#include "animation/vEasing.h"
#include "animation/vQueue.h"
#include "animation/vTweenParams.h"
#include "data/ActionData.h"
#include "data/Constants.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "data/ServiceHooks.h"
#include "engine/ComponentRegistry.h"
#include "foundation/T.h"
#include "gui/GUIUtils.h"
#include "gui/GuiHooks.h"
#include "gui/TextWrap.h"
#include "windows/HubServer.h"
#include "windows/WindowKit.h"

namespace mz {
namespace {

using Ease = vEasing::EaseType;

// Bobs between two local positions: a leg of `leg` seconds, a rest as long, and back.
void bob(GameObject* figure, const Vector3& from, const Vector3& to, float leg) {
    // A missing figure is left out without stopping the other. With a leg of 1.5 the four equal
    // parts take 1.5 + 1.5 + 1.5 + 1.5 = 6 seconds; with 1.8 they take 7.2, so the two bosses do
    // not move in step.
    if (!figure) return;
    vQueue* q = vQueue::AddQueue(figure, true);
    q->AddTween(figure, vTweenParams::Build3(from, to, leg, Ease::easeInOutSine, "vtuLocalPosition"), leg);
    q->AddDelay(leg);
    q->AddTween(figure, vTweenParams::Build3(to, from, leg, Ease::easeInOutSine, "vtuLocalPosition"), leg);
    q->AddDelay(leg);
}

}  // namespace

void TutorialSelectTeam::Load(const ComponentParams& params) {
    paths_.Read(params, {"title", "teamRed", "teamBlue", "bossRed", "bossBlue"});
}

void TutorialSelectTeam::Awake() {
    SafeEventListener::Awake();
    // Listening from creation on: the menu's first "Show" comes from the hub's start,
    // which may run before this window's.
    ListenToWindowEvents();
    GameObject& self = gameObject();
    paths_.Bind(self, "title", title);
    paths_.Bind(self, "teamRed", teamRed);
    paths_.Bind(self, "teamBlue", teamBlue);
    paths_.Bind(self, "bossRed", bossRed);
    paths_.Bind(self, "bossBlue", bossBlue);
}

void TutorialSelectTeam::Start() {
    WindowKit::SetText(title, TextWrap::Wrap(T::_("Pledge your allegiance to ^1Team Red^0 or ^1Team Blue^0!"), 34));
    WindowKit::SetText(teamRed, GameUtils::GetTeamName(Constants::TEAM_BATTLE_TEAM_RED));
    WindowKit::SetText(teamBlue, GameUtils::GetTeamName(Constants::TEAM_BATTLE_TEAM_BLUE));
    bob(bossRed.Get(), {-7, -3, 0}, {10, 5, 0}, 1.5f);
    bob(bossBlue.Get(), {3, -7, 0}, {-3, 8, 0}, 1.8f);
}

const MessageTable* TutorialSelectTeam::GetMessageTable() const {
    static const MessageTable table = MessageTable::Of<TutorialSelectTeam>({
        MessageTable::Entry<TutorialSelectTeam>("SelectRed", &TutorialSelectTeam::SelectRed),
        MessageTable::Entry<TutorialSelectTeam>("SelectBlue", &TutorialSelectTeam::SelectBlue),
    });
    return &table;
}

const WindowVerbs* TutorialSelectTeam::GetWindowVerbs() const {
    static const WindowVerbs verbs = WindowVerbs::Of<TutorialSelectTeam>({
        {"Show", &TutorialSelectTeam::answerShow},
        {"Hide", &TutorialSelectTeam::answerHide},
    });
    return &verbs;
}

void TutorialSelectTeam::SelectRed() {
    selectTeam(Constants::TEAM_BATTLE_TEAM_RED);
}

void TutorialSelectTeam::SelectBlue() {
    selectTeam(Constants::TEAM_BATTLE_TEAM_BLUE);
}

void TutorialSelectTeam::selectTeam(int teamId) {
    // One choice per showing: a quick second press (the other team's too) reports nothing.
    if (!shown_) return;
    // Cleared here and not left to the "Hide" below: once SelectRed has passed the check, a
    // SelectBlue that follows finds false and returns, until the next "Show" sets it again.
    shown_ = false;
    ActionData action;
    action.action = Constants::ACTION_SELECT_TEAM_BATTLE_TEAM;
    action.intParam1 = teamId;
    HubServer::Get().Send(std::move(action), nullptr);
    GameManager::Instance().SetTeamBattleTeam(teamId);
    // Any id but the red one would be logged as "blue"; the two callers pass just the red and blue
    // constants.
    ServiceHooks::Analytics().SendEventReferrer("SelectTeam",
                                                teamId == Constants::TEAM_BATTLE_TEAM_RED ? "red" : "blue");
    GuiHooks::Tutorials().OnButtonClick("TeamSelected", 0);
    // The choice is sent, stored and announced before the window hides and the hub is asked to
    // open, so the team is already set by then.
    WindowKit::Trigger(WindowEvent("TutorialSelectTeam", "Hide"));
    GUIUtils::ShowTournaments(true, false);
}

}  // namespace mz
