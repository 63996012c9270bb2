/*
 * Resolves the bar's scene objects from configured paths once, then redraws them from the
 * GameManager's data whenever a matching value event or the "Show" verb arrives. A redraw writes
 * totals and split directly, while a scored game runs two named tweens that call back through the
 * message table into the same text and progress setters. The from and to totals are shared between
 * the start of a count-up and its tween steps, so they have to be set before the tweens begin.
 * Apart from events, a per-frame check keeps the settings button in step with the open windows.
 */
#include "gui/MainBottomBarScript.h"

#include <any>

#include "animation/vTween.h"
#include "animation/vTweenParams.h"
#include "data/Constants.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "engine/ComponentRegistry.h"
#include "engine/toolkit/ScenePaths.h"
#include "foundation/EventManager.h"
#include "foundation/T.h"
#include "foundation/ValueUpdateEvent.h"
#include "foundation/WindowEvent.h"
#include "gui/GUIWindow.h"
#include "screen/GUIManager.h"

namespace mz {

using Ease = vEasing::EaseType;

namespace {
// The position in this list is the index into paths_, and Awake binds by the same index. Inserting
// or reordering a key therefore means changing the bindings, the loop bound and the array size in
// the header together.
constexpr const char* kKeys[12] = {"mainCont",
                                   "battleCont",
                                   "team1Score",
                                   "team2Score",
                                   "team1Progress",
                                   "team2Progress",
                                   "teamBattleRewardCont",
                                   "teamBattleRewardSprite",
                                   "team1Obj",
                                   "team2Obj",
                                   "teamProgressHighlight",
                                   "settingsButton"};
}  // namespace

// Only stores strings; the objects are looked up in Awake, which needs these paths already filled.
void MainBottomBarScript::Load(const ComponentParams& params) {
    for (int i = 0; i < 12; ++i) paths_[i] = params.String(kKeys[i]);
    settingsHiddenWith = params.String("settingsHiddenWith");
}

void MainBottomBarScript::Awake() {
    SafeEventListener::Awake();
    GameObject& self = gameObject();
    ScenePaths::BindPath(mainCont, self, paths_[0]);
    ScenePaths::BindPath(battleCont, self, paths_[1]);
    ScenePaths::BindPath(team1Score, self, paths_[2]);
    ScenePaths::BindPath(team2Score, self, paths_[3]);
    ScenePaths::BindPath(team1Progress, self, paths_[4]);
    ScenePaths::BindPath(team2Progress, self, paths_[5]);
    ScenePaths::BindPath(teamBattleRewardCont, self, paths_[6]);
    ScenePaths::BindPath(teamBattleRewardSprite, self, paths_[7]);
    ScenePaths::BindPath(team1Obj, self, paths_[8]);
    ScenePaths::BindPath(team2Obj, self, paths_[9]);
    ScenePaths::BindPath(teamProgressHighlight, self, paths_[10]);
    ScenePaths::BindPath(settingsButton, self, paths_[11]);

    // Places the reward by the virtual screen width and keeps its y and z from the scene. A width
    // of 1280 gives x = -640 + 82 = -558. This happens once, so a later change of width does not
    // move it.
    if (GameObject* reward = teamBattleRewardCont.Get()) {
        Vector3 p = reward->transform().localPosition();
        p.x = -GUIManager::Instance()->VirtualWidth() / 2 + 82;
        reward->transform().SetLocalPosition(p);
    }
    // Draws the current state straight away, so the bar does not depend on an event arriving after
    // it subscribes below.
    updateCont();
    EventManager* bus = EventManager::Instance();
    ListenToWindowEvents();
    bus->AddListener(this, ValueUpdateEvent::kEventName);
}

void MainBottomBarScript::Update() {
    GameObject* button = settingsButton.Get();
    // An empty window name switches the whole check off and leaves the button as the scene set it.
    if (!button || settingsHiddenWith.empty()) return;
    bool covered = false;
    for (const Ref<GUIWindow>& w : GUIWindow::openWindows())
        if (w->gameObject().name() == settingsHiddenWith && w->IsShown()) covered = true;
    // The two flags are equal exactly when the button is in the wrong state: active while covered,
    // or inactive while uncovered. SetActive is thus called only on a change, and a button hidden
    // by other code comes back on the next frame if no such window is shown.
    if (button->activeSelf() == covered) button->SetActive(!covered);
}

const MessageTable* MainBottomBarScript::GetMessageTable() const {
    // The tweens in animateTeam find their receivers by these strings, so renaming an entry means
    // renaming it there too.
    static const MessageTable table = MessageTable::Of<MainBottomBarScript>({
        MessageTable::Entry<MainBottomBarScript>("animateProgress", &MainBottomBarScript::animateProgress),
        MessageTable::Entry<MainBottomBarScript>("animateScores", &MainBottomBarScript::animateScores),
        MessageTable::Entry<MainBottomBarScript>("ShowTearmRewards", &MainBottomBarScript::ShowTearmRewards),
    });
    return &table;
}

const WindowVerbs* MainBottomBarScript::GetWindowVerbs() const {
    static const WindowVerbs verbs = WindowVerbs::Of<MainBottomBarScript>({
        {"Show", &MainBottomBarScript::updateCont},
        {"Team1Position", &MainBottomBarScript::team1Position},
        {"Team2Position", &MainBottomBarScript::team2Position},
        {"AnimateTeam1", &MainBottomBarScript::animateTeam1},
        {"AnimateTeam2", &MainBottomBarScript::animateTeam2},
    });
    return &verbs;
}

// Value updates of other types are ignored, since nothing drawn here is refreshed for them.
void MainBottomBarScript::HandleOtherEvent(const IEvent& e) {
    if (const auto* v = e.As<ValueUpdateEvent>();
        v && (v->type == ValueUpdateEvent::TOURNAMENTS || v->type == ValueUpdateEvent::ALL))
        updateCont();
}

// Gives the transform's position() rather than its local one, and the zero vector when the icon is
// not bound.
Vector3 MainBottomBarScript::team1Position() const {
    return team1Obj ? team1Obj->transform().position() : Vector3(0.0f);
}

Vector3 MainBottomBarScript::team2Position() const {
    return team2Obj ? team2Obj->transform().position() : Vector3(0.0f);
}

void MainBottomBarScript::animateTeam1(const WindowEvent& e) {
    animateTeam(1, e.param);
}

void MainBottomBarScript::animateTeam2(const WindowEvent& e) {
    animateTeam(2, e.param);
}

float MainBottomBarScript::Share(std::int64_t red, std::int64_t blue) {
    // Both totals become doubles before the addition, so two large 64-bit values cannot overflow.
    // Red 300 and blue 100 give 0.75; the result stays within 0..1 as long as neither total is
    // negative.
    const double sum = static_cast<double>(red) + static_cast<double>(blue);
    if (sum <= 0) return 0.5f;
    return static_cast<float>(static_cast<double>(red) / sum);
}

void MainBottomBarScript::ShowTearmRewards() {
    if (EventManager* bus = EventManager::Instance()) bus->TriggerEvent(WindowEvent("TeamBattleRewards", "Show", 1));
}

// Level, pending reward and battle each control their own container, so one can be visible without
// the others.
void MainBottomBarScript::updateCont() {
    GameManager& gm = GameManager::Instance();
    if (GameObject* m = mainCont.Get()) m->SetActive(gm.Level() >= Constants::TEAM_BATTLE_FROM_LEVEL);
    const auto& reward = gm.TeamRewards();
    const bool rewardShown = reward && reward->IsValid();
    if (GameObject* r = teamBattleRewardCont.Get()) r->SetActive(rewardShown);
    // The reward is dereferenced only behind rewardShown, which already implies that it exists.
    if (rewardShown && teamBattleRewardSprite)
        teamBattleRewardSprite->SetSprite(GameUtils::GetTeamBattleRewardSprite(reward->rewardId, reward->rewardParam));
    const auto& battle = gm.TeamBattle();
    // Without a displayable battle the container is hidden and the method ends, leaving the old
    // texts and bars untouched until a battle is back.
    if (!battle || !battle->IsValidDisplay()) {
        if (GameObject* b = battleCont.Get()) b->SetActive(false);
        return;
    }
    if (GameObject* b = battleCont.Get()) b->SetActive(true);
    animateProgress(Share(battle->red, battle->blue));
    if (team1Score) team1Score->SetText(T::FormatNumberShortLong(battle->red));
    if (team2Score) team2Score->SetText(T::FormatNumberShortLong(battle->blue));
}

// Counts from the stored totals to those totals plus the amount, and changes only what is
// displayed, not the battle itself. With 100 against 100 and 50 for team 1, the red score runs
// from 100 to 150 and the split from 0.5 to 150 / 250 = 0.6. Any team number other than 1 counts
// as blue.
void MainBottomBarScript::animateTeam(int team, int amount) {
    const auto& battle = GameManager::Instance().TeamBattle();
    if (!battle) return;
    fromRed_ = toRed_ = battle->red;
    fromBlue_ = toBlue_ = battle->blue;
    if (team == 1)
        toRed_ += amount;
    else
        toBlue_ += amount;
    // A count-up still running is stopped by name first, otherwise old and new tweens would write
    // the same texts and bars in turn.
    vTween::Stop(&gameObject(), "animateScores");
    vTween::Stop(&gameObject(), "animateProgress");
    // Both tweens are linear and equally long, so scores and bars finish together. The split moves
    // evenly between its end values instead of being recomputed from the running scores.
    vTween::AddTween(&gameObject(), vTweenParams::BuildF(0, 1, 1, Ease::linear, "animateScores"));
    vTween::AddTween(&gameObject(), vTweenParams::BuildF(Share(fromRed_, fromBlue_), Share(toRed_, toBlue_), 1,
                                                         Ease::linear, "animateProgress"));
}

void MainBottomBarScript::animateScores(float t) {
    // Only the difference is scaled and its fraction is dropped: from 100 to 150 at t = 0.25 gives
    // 100 + 12 = 112. The team that did not score has a difference of 0 and keeps its total.
    auto at = [t](std::int64_t from, std::int64_t to) {
        return from + static_cast<std::int64_t>(static_cast<double>(to - from) * static_cast<double>(t));
    };
    if (team1Score) team1Score->SetText(T::FormatNumberShortLong(at(fromRed_, toRed_)));
    if (team2Score) team2Score->SetText(T::FormatNumberShortLong(at(fromBlue_, toBlue_)));
}

// Takes the red share; blue gets the remainder, so the two bars meet at one point. The highlight
// follows that point: 0.5 on a width of 607 puts it at x = 303.5.
void MainBottomBarScript::animateProgress(float val) {
    if (team1Progress) team1Progress->SetValue(val);
    if (team2Progress) team2Progress->SetValue(1 - val);
    if (GameObject* h = teamProgressHighlight.Get()) {
        Vector3 p = h->transform().localPosition();
        p.x = val * TEAM_BATTLE_BAR_WIDTH;
        h->transform().SetLocalPosition(p);
    }
}

}  // namespace mz
