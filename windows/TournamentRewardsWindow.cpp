#include "windows/TournamentRewardsWindow.h"

#include <algorithm>
#include <memory>

#include "data/Constants.h"
#include "data/GameDataDailyTournamentRewards.h"
#include "data/GameDataTeamBattleRewards.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "engine/ComponentRegistry.h"
#include "engine/Message.h"
#include "engine/toolkit/SpriteBase.h"
#include "foundation/AudioMgr.h"
#include "foundation/EventManager.h"
#include "foundation/Sprintf.h"
#include "foundation/T.h"
#include "foundation/ThreadsafeTimer.h"
#include "foundation/Utils.h"
#include "foundation/ValueUpdateEvent.h"
#include "foundation/WindowEvent.h"
#include "gui/PlaceBadgeScript.h"
#include "windows/HubServer.h"

namespace mz {
namespace {

void Acknowledge(int type) {
    ActionData a;
    a.action = Constants::ACTION_REWARD_ACKNOWLEDGED;
    a.intParam1 = type;
    HubServer::Get().Queue(std::move(a));
}

void CloseWindow(const char* name) {
    EventManager::Instance()->TriggerEvent(WindowEvent(name, "Hide"));
    ThreadsafeTimer::Instance()->Later(
        0.5f, []() { EventManager::Instance()->QueueEvent(ValueUpdateEvent(ValueUpdateEvent::REWARDS, true)); });
}

}  // namespace

// --- the daily window and the watcher ------------------------------------------------

void TournamentRewardsWindow::Load(const ComponentParams& params) {
    slots_.Load(params,
                {"placeBadge", "firstPlaceCont", "restCont", "buttonText", "restText", "firstPlaceText",
                 "firstPlacePowerupSprite", "firstPlacePowerupText", "firstPlaceCoinsText", "firstPlaceGemsText"});
}

const MessageTable* TournamentRewardsWindow::GetMessageTable() const {
    using W = TournamentRewardsWindow;
    static const MessageTable table = MessageTable::Of<W>({MessageTable::Entry<W>("Close", &W::Close)});
    return &table;
}

void TournamentRewardsWindow::Awake() {
    SafeEventListener::Awake();
    ListenToWindowEvents();
    EventManager::Instance()->AddListener(this, ValueUpdateEvent::kEventName);
}

void TournamentRewardsWindow::Start() {
    if (started_) return;
    started_ = true;
    slots_.Text(gameObject(), "buttonText", T::_("Yay!"));
    checkState();
}

void TournamentRewardsWindow::checkState() {
    ThreadsafeTimer::Instance()->Later(1, ThreadsafeTimer::Callback::Of(this, &TournamentRewardsWindow::checkState));
    if (!IsWindowShown("Tournaments") || IsWindowShown("TournamentRewards") || IsWindowShown("TeamBattleRewards"))
        return;
    GameManager& gm = GameManager::Instance();
    if (const auto daily = gm.DailyRewards();
        daily && !daily->isDone && !tournamentRewardsDone.contains(daily->tournamentId.value_or(""))) {
        tournamentRewardsDone.insert(daily->tournamentId.value_or(""));
        EventManager::Instance()->TriggerEvent(WindowEvent("TournamentRewards", "Show", Constants::GAME_TYPE_DAILY));
        if (AudioMgr* a = AudioMgr::Instance()) a->PlaySound("tournament_results");
        return;
    }
    if (const auto team = gm.TeamRewards();
        team && !team->isDone && team->IsValid() && !teamRewardsDone.contains(team->validTo)) {
        teamRewardsDone.insert(team->validTo);
        EventManager::Instance()->TriggerEvent(WindowEvent("TeamBattleRewards", "Show", 0));
        if (AudioMgr* a = AudioMgr::Instance()) a->PlaySound("tournament_results");
    }
}

const WindowVerbs* TournamentRewardsWindow::GetWindowVerbs() const {
    static const WindowVerbs verbs = WindowVerbs::Of<TournamentRewardsWindow>({
        {"Show", &TournamentRewardsWindow::answerShow},
        {"Hide", &TournamentRewardsWindow::answerHide},
    });
    return &verbs;
}

void TournamentRewardsWindow::answerShow(const WindowEvent& e) {
    isShown = true;
    initContent(e.param);
}

void TournamentRewardsWindow::initContent(int type) {
    GameManager& gm = GameManager::Instance();
    const auto reward = gm.DailyRewards();
    if (type != Constants::GAME_TYPE_DAILY || !reward) return;
    GameObject& me = gameObject();
    const std::string name = GameUtils::GetDailyTournamentNameFromIndex(reward->index);
    // Done (and stored) before the server hears of it, so a restart shows it no more.
    const bool acknowledge = !reward->isDone;
    reward->isDone = true;
    gm.SetDailyRewards(reward);
    if (acknowledge) Acknowledge(1);
    const bool first = reward->pos == 1;
    slots_.Active(me, "firstPlaceCont", first);
    slots_.Active(me, "restCont", !first);
    auto* badge = slots_.Get<PlaceBadgeScript>(me, "placeBadge");
    if (first) {
        if (badge) badge->Init(0, 100);
        slots_.Text(me, "firstPlaceText",
                    Sprintf::s(T::_("Congratulations, you've WON the ^1%s^0! Here are your rewards:"), name));
        slots_.Text(me, "firstPlaceCoinsText", T::FormatNumber(reward->rewardCoins));
        slots_.Text(me, "firstPlaceGemsText", T::FormatNumber(reward->rewardGems));
        slots_.Text(me, "firstPlacePowerupText", T::FormatNumber(reward->rewardPowerupAmount));
        if (GameUtils::GetPowerup(reward->rewardPowerupId))
            slots_.Sprite(me, "firstPlacePowerupSprite", Sprintf::s("powerup%d", reward->rewardPowerupId));
    } else {
        if (badge) badge->Init(reward->pos - 1, reward->max);
        slots_.Text(me, "restText",
                    Sprintf::s(T::_("You ended ^1%s^0 in the ^1%s^0 and won ^1%d^ Coins^0!\nCongratulations!"),
                               T::FormatOrdinal(reward->pos), name, reward->rewardCoins));
    }
}

void TournamentRewardsWindow::Close() {
    if (!isShown) return;
    isShown = false;
    CloseWindow("TournamentRewards");
}

// --- the team window -----------------------------------------------------------------

void TeamBattleRewardsWindow::Load(const ComponentParams& params) {
    slots_.Load(params, {"mainText", "buttonText", "timeLeftText", "redSprite", "blueSprite"});
}

const MessageTable* TeamBattleRewardsWindow::GetMessageTable() const {
    using W = TeamBattleRewardsWindow;
    static const MessageTable table = MessageTable::Of<W>({MessageTable::Entry<W>("Close", &W::Close)});
    return &table;
}

void TeamBattleRewardsWindow::Awake() {
    SafeEventListener::Awake();
    ListenToWindowEvents();
    EventManager::Instance()->AddListener(this, ValueUpdateEvent::kEventName);
}

void TeamBattleRewardsWindow::Start() {
    slots_.Text(gameObject(), "buttonText", T::_("Yay!"));
}

const WindowVerbs* TeamBattleRewardsWindow::GetWindowVerbs() const {
    static const WindowVerbs verbs = WindowVerbs::Of<TeamBattleRewardsWindow>({
        {"Show", &TeamBattleRewardsWindow::answerShow},
        {"Hide", &TeamBattleRewardsWindow::answerHide},
    });
    return &verbs;
}

void TeamBattleRewardsWindow::answerShow(const WindowEvent& e) {
    isShown = true;
    initContent(e.param == 0);
}

void TeamBattleRewardsWindow::initContent(bool updateServer) {
    GameManager& gm = GameManager::Instance();
    const auto reward = gm.TeamRewards();
    if (!reward) return;
    GameObject& me = gameObject();
    const bool red = gm.TeamBattleTeam() == Constants::TEAM_BATTLE_TEAM_RED;
    if (auto* s = slots_.Get<SpriteBase>(me, "redSprite")) s->SetEnabledWithColliders(red);
    if (auto* s = slots_.Get<SpriteBase>(me, "blueSprite")) s->SetEnabledWithColliders(!red);
    const bool acknowledge = updateServer && !reward->isDone;
    reward->isDone = true;
    gm.SetTeamRewards(reward);
    if (acknowledge) Acknowledge(Constants::GAME_TYPE_TEAM);
    slots_.Text(me, "mainText",
                Sprintf::s(T::_("%s has won!\nReward: ^1%s^0 and ^1%s Coins^0 for being in the top ^1%d%% "
                                "contributors^0!"),
                           GameUtils::GetTeamName(gm.TeamBattleTeam()),
                           GameUtils::GetTeamBattleRewardTitle(reward->rewardId, reward->rewardParam),
                           T::FormatNumber(reward->rewardCoins), reward->contributionPercent));
    updateTimeLeft();
}

void TeamBattleRewardsWindow::updateTimeLeft() {
    const auto reward = GameManager::Instance().TeamRewards();
    auto* t = slots_.Get<SpriteText>(gameObject(), "timeLeftText");
    if (!t) return;
    std::string text;
    if (reward && reward->IsValid())
        text = Sprintf::s(T::_("%s left"),
                          Utils::FormatTimeLeftHMS(std::max(reward->validTo - Utils::GetUnixTimestamp(), 0)));
    if (t->Text() != text) t->SetText(text);
}

void TeamBattleRewardsWindow::Update() {
    if (isShown) updateTimeLeft();
}

void TeamBattleRewardsWindow::Close() {
    if (!isShown) return;
    isShown = false;
    CloseWindow("TeamBattleRewards");
}

}  // namespace mz
