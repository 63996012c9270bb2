#include "windows/TournamentsWindow.h"

#include <algorithm>
#include <cmath>

#include "animation/vQueue.h"
#include "animation/vTween.h"
#include "animation/vTweenParams.h"
#include "board/NormalBoardInit.h"
#include "data/Constants.h"
#include "data/DailyTournamentData.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "data/ServiceHooks.h"
#include "data/TeamBattleData.h"
#include "engine/ComponentRegistry.h"
#include "engine/Message.h"
#include "engine/World.h"
#include "engine/toolkit/ParticleSystem.h"
#include "engine/toolkit/SpriteBase.h"
#include "engine/toolkit/UIItem.h"
#include "engine/toolkit/UIProgressBar.h"
#include "engine/toolkit/UIScrollableArea.h"
#include "foundation/AudioMgr.h"
#include "foundation/EventManager.h"
#include "foundation/FacebookEvent.h"
#include "foundation/ObjectPool.h"
#include "foundation/Sprintf.h"
#include "foundation/T.h"
#include "foundation/ThreadsafeTimer.h"
#include "foundation/Utils.h"
#include "foundation/ValueUpdateEvent.h"
#include "foundation/WindowEvent.h"
#include "gui/EnableNotificationsWindow.h"
#include "gui/GUIUtils.h"
#include "gui/GuiHooks.h"
#include "gui/MessageTicker.h"
#include "net/ConnectionManager.h"
#include "windows/ChallengeItem.h"
#include "windows/HubRules.h"
#include "windows/HubServer.h"
#include "windows/ObjectShake.h"
#include "windows/SceneSlots.h"
#include "windows/TournamentItem.h"
#include "windows/WheelWindow.h"

namespace mz {

using Ease = vEasing::EaseType;

namespace {

void Place(GameObject* child, GameObject* parent, const Vector3& pos) {
    child->SetParent(parent, false);
    child->transform().SetLocalScale(Vector3(1.0f));
    child->transform().SetLocalPosition(pos);
}

std::string TabKey(const char* base, int i) {
    return std::string(base) + std::to_string(i);
}

}  // namespace

void TournamentsWindow::Load(const ComponentParams& params) {
    slots_.Load(params, {"shakeCont",
                         "wheelButtonCont",
                         "wheelButtonDisabledCont",
                         "wheelButtonItem",
                         "wheelButtonSprite",
                         "wheelButton",
                         "timeLeftDaily",
                         "startGameHighlight",
                         "playButton",
                         "coinsText",
                         "gemsText",
                         "powerupIcon",
                         "powerupAmount",
                         "topTab0",
                         "topTab1",
                         "topTab2",
                         "topTabText0",
                         "topTabText1",
                         "topTabText2",
                         "topTabCont0",
                         "topTabCont1",
                         "topTabCont2",
                         "tabCont0",
                         "tabCont1",
                         "tabCont2",
                         "dailyCont",
                         "challengesCont",
                         "onlineBattleCont",
                         "loadingCont",
                         "loadingText",
                         "tournamentStarting",
                         "noChallenges",
                         "randomChallengeButton",
                         "randomChallengeButtonSprite",
                         "randomChallengeButtonText",
                         "challengesNumberCont",
                         "challengesNumberText",
                         "teamBattleTabIcon",
                         "scrollableAreaDaily",
                         "scrollableAreaChallenges",
                         "dailyLoadingText",
                         "teamBattleRewardDuration",
                         "teamBattleGoalLabel",
                         "teamBattleGoalText",
                         "teamBattleGoalSprite",
                         "team1Score",
                         "team2Score",
                         "teamProgressHighlight",
                         "team1Progress",
                         "team2Progress",
                         "teamBattleTimeLeft",
                         "teamBattleRewardCoins",
                         "teamBattleRewardSprite",
                         "teamBattleRewardText",
                         "dailyLoading",
                         "dailyReady",
                         "challengesLocked",
                         "challengesUnlocked",
                         "chellengesUnlockText",
                         "chellengesUnlockTextDetails",
                         "chellengesUnlockItem0",
                         "chellengesUnlockItem1",
                         "chellengesUnlockItem2",
                         "teamBattleLocked",
                         "teamBattleUnlocked",
                         "teamBattleUnlockText",
                         "teamBattleUnlockTextDetails",
                         "bossRed",
                         "bossBlue",
                         "chellengeConnectFacebookText",
                         "chellengeInviteFriendsText",
                         "challengeNoFacebookCont",
                         "challengeConnectFacebookButton",
                         "challengeFacebookNoFriends",
                         "challengeFacebookFriends",
                         "teamTitle0",
                         "teamTitle1"});
    itemsOffset = params.Float("itemsOffset", itemsOffset);
    itemsHeight = params.Float("itemsHeight", itemsHeight);
    challengeItemsOffset = params.Float("challengeItemsOffset", challengeItemsOffset);
    challengeItemsHeight = params.Float("challengeItemsHeight", challengeItemsHeight);
}

const MessageTable* TournamentsWindow::GetMessageTable() const {
    using W = TournamentsWindow;
    static const MessageTable table = MessageTable::Of<W>({
        MessageTable::Entry<W>("PlayTournament", &W::PlayTournament),
        MessageTable::Entry<W>("SwitchDaily", &W::SwitchDaily),
        MessageTable::Entry<W>("SwitchChallenges", &W::SwitchChallenges),
        MessageTable::Entry<W>("SwitchTeamBattle", &W::SwitchTeamBattle),
        MessageTable::Entry<W>("ShowWheelWindow", &W::ShowWheelWindow),
        MessageTable::Entry<W>("ShowSettings", &W::ShowSettings),
        MessageTable::Entry<W>("RandomChallenge", &W::RandomChallenge),
        MessageTable::Entry<W>("ConnectFacebook", &W::ConnectFacebook),
        MessageTable::Entry<W>("OnDailyTournamentScroll", &W::OnDailyTournamentScroll),
        MessageTable::Entry<W>("OnChallengesScroll", &W::OnChallengesScroll),
    });
    return &table;
}

UIScrollableArea* TournamentsWindow::DailyScroll() {
    return slots_.Get<UIScrollableArea>(gameObject(), "scrollableAreaDaily");
}
UIScrollableArea* TournamentsWindow::ChallengesScroll() {
    return slots_.Get<UIScrollableArea>(gameObject(), "scrollableAreaChallenges");
}

void TournamentsWindow::Awake() {
    SafeEventListener::Awake();
    ListenToWindowEvents();
    EventManager::Instance()->AddListener(this, ValueUpdateEvent::kEventName);
}

void TournamentsWindow::Start() {
    if (started_) return;
    started_ = true;
    GameObject& me = gameObject();
    slots_.Text(me, "topTabText0", T::_("Daily Tournament"));
    slots_.Text(me, "topTabText1", T::_("Challenges"));
    slots_.Text(me, "topTabText2", T::_("Team Battle"));
    slots_.Text(me, "playButton", T::_("Play"));
    // The scroll notifications mark the lists as moved by the player.
    if (UIScrollableArea* s = DailyScroll()) {
        Ref<TournamentsWindow> self(this);
        s->onScroll().Add([self](UIItem&) {
            if (self) self->OnDailyTournamentScroll();
        });
    }
    if (UIScrollableArea* s = ChallengesScroll()) {
        Ref<TournamentsWindow> self(this);
        s->onScroll().Add([self](UIItem&) {
            if (self) self->OnChallengesScroll();
        });
    }
    currentType = Constants::GAME_TYPE_DAILY;
    updateTournament(false);
    // The device's push registration (the store build's service; none on the desktop).
    GuiHooks::Push().StartRegistration();

    if (auto* wheel = slots_.Get<WheelButton>(me, "wheelButton")) {
        wheel->Init();
        wheel->Show(false);
    }
    updateWheelButton();
    if (GameObject* disabled = slots_.Object(me, "wheelButtonDisabledCont")) me.world().Destroy(disabled);

    struct Bob {
        const char* key;
        Vector3 from, to;
        float time;
    };
    for (const Bob& b :
         {Bob{"bossRed", {-7, -3, 0}, {10, 5, 0}, 1.5f}, Bob{"bossBlue", {3, -7, 0}, {-3, 8, 0}, 1.8f}}) {
        GameObject* boss = slots_.Object(me, b.key);
        if (!boss) continue;
        vQueue* q = vQueue::AddQueue(boss, true);
        q->AddTween(boss, vTweenParams::Build3(b.from, b.to, b.time, Ease::easeInOutSine, "vtuLocalPosition"), b.time);
        q->AddDelay(b.time);
        q->AddTween(boss, vTweenParams::Build3(b.to, b.from, b.time, Ease::easeInOutSine, "vtuLocalPosition"), b.time);
        q->AddDelay(b.time);
    }

    ThreadsafeTimer::Instance()->Repeat(1, ThreadsafeTimer::Callback::Of(this, &TournamentsWindow::updateTimeLeft));
    ThreadsafeTimer::Instance()->Repeat(1, ThreadsafeTimer::Callback::Of(this, &TournamentsWindow::updateTournaments));

    ObjectPool* pool = ObjectPool::Instance();
    for (int i = 1; i <= 6; ++i) pool->PreinitItem("SquareS" + std::to_string(i), 20);
    for (const char* name : {"MatchEffect", "MatchEffectBomb", "MatchEffectSeries"}) pool->PreinitItem(name, 20);

    // The menu opens on the hub or on the window the tutorial state routes to.
    GUIUtils::ShowTournaments(false, false);
}

void TournamentsWindow::Update() {
    // The climbing row rises from below the list: it stays visible on its way.
    if (!animatingPosition) cullRows(DailyScroll(), ladderRows_, itemsHeight);
    cullRows(ChallengesScroll(), challengeRows_, challengeItemsHeight);
}

void TournamentsWindow::cullRows(UIScrollableArea* area, const std::vector<Ref<GameObject>>& rows, float rowHeight) {
    GameObject* content = area ? area->contentContainer() : nullptr;
    if (!content) return;
    const float offset = content->transform().localPosition().y;
    const float half = std::fabs(rowHeight) / 2 - 4;  // rows overlap their pitch by a few units
    for (const auto& row : rows) {
        if (!row) continue;
        const float y = offset + row->transform().localPosition().y;
        const bool inside = y + half <= 1 && y - half >= -area->VisibleAreaLength() - 1;
        if (row->activeSelf() != inside) row->SetActive(inside);
    }
}

const WindowVerbs* TournamentsWindow::GetWindowVerbs() const {
    static const WindowVerbs verbs = WindowVerbs::Of<TournamentsWindow>({
        {"Show", &TournamentsWindow::answerShow},
        {"Hide", &TournamentsWindow::answerHide},
        {"UpdateChallengeCount", &TournamentsWindow::answerUpdateChallengeCount},
        {"SwitchChallenges", &TournamentsWindow::answerSwitchChallenges},
        {"SwitchTeamBattle", &TournamentsWindow::answerSwitchTeamBattle},
        {"HighlightStartGame", &TournamentsWindow::answerHighlightStartGame},
        {"UnhighlightStartGame", &TournamentsWindow::answerUnhighlightStartGame},
    });
    return &verbs;
}

void TournamentsWindow::answerShow(const WindowEvent& e) {
    tournamentScrolled = challengesScrolled = false;
    updateTournament(e.param > 0);
    updateTimeLeft();
    GuiHooks::Tutorials().OnWindowOpen("Tournaments", 0);
    isShown = true;
    afterShow();
}

void TournamentsWindow::answerHide() {
    isShown = false;
    lastChallengesCount = actionableChallenges();
}

void TournamentsWindow::answerUpdateChallengeCount() {
    updateRandomChallengeButton();
    updateChallengeCount();
}

void TournamentsWindow::answerSwitchChallenges() {
    tournamentScrolled = challengesScrolled = false;
    currentType = Constants::GAME_TYPE_CHALLENGE;
    updateTournament(false);
}

void TournamentsWindow::answerSwitchTeamBattle() {
    tournamentScrolled = challengesScrolled = false;
    currentType = Constants::GAME_TYPE_TEAM;
    updateTournament(false);
}

void TournamentsWindow::highlightStartGame(bool on) {
    GameObject* o = slots_.Object(gameObject(), "startGameHighlight");
    if (!o) return;
    if (on) {
        o->SetActive(true);
        if (auto* ps = o->GetComponent<ParticleSystem>()) ps->Play();
    } else {
        if (auto* ps = o->GetComponent<ParticleSystem>()) ps->Stop();
        o->SetActive(false);
    }
}

void TournamentsWindow::HandleOtherEvent(const IEvent& e) {
    const auto* v = e.As<ValueUpdateEvent>();
    if (!v) return;
    bool rebuild = false;
    if (v->type == ValueUpdateEvent::TOURNAMENTS || v->type == ValueUpdateEvent::ALL) {
        const bool hubShown = IsWindowShown("Tournaments");
        const bool starterShown = IsWindowShown("TournamentsStarter");
        const bool frenzyDone = GameManager::Instance().IsTutorialDone(Constants::TUTORIAL_FISH_FRENZY);
        if ((hubShown && !frenzyDone) || (starterShown && frenzyDone)) {
            GUIUtils::HideTournaments(false);
            GUIUtils::ShowTournaments(false, false);
        }
        const auto& daily = GameManager::Instance().DailyTournament();
        if (daily && daily->tournamentId.value_or("") != lastTournamentId) tournamentScrolled = false;
        rebuild = true;
    }
    if (v->type == ValueUpdateEvent::CHALLENGES || v->type == ValueUpdateEvent::FRIENDS ||
        v->type == ValueUpdateEvent::FACEBOOK || v->type == ValueUpdateEvent::LEVEL || v->type == ValueUpdateEvent::ALL)
        rebuild = true;
    if (v->type == ValueUpdateEvent::WHEEL || v->type == ValueUpdateEvent::ALL) updateWheelButton();
    if (rebuild && isShown) {
        updateTournament(false);
        GuiHooks::Tutorials().OnWindowOpen("Tournaments", 0);
    }
}

void TournamentsWindow::afterShow() {
    const int n = actionableChallenges();
    if (n - lastChallengesCount > 0 && GameManager::Instance().IsTutorialDone(Constants::TUTORIAL_CHALLENGES))
        MessageTicker::ShowMessage(Sprintf::s(T::_("You have %d new challenges!"), n - lastChallengesCount));
    lastChallengesCount = n;
    ITutorialService& tutorials = GuiHooks::Tutorials();
    if (tutorials.IsTutorialActive(Constants::TUTORIAL_CHALLENGES)) {
        tournamentScrolled = challengesScrolled = false;
        switchTab(Constants::GAME_TYPE_CHALLENGE);
    }
    if (tutorials.IsTutorialActive(Constants::TUTORIAL_TEAM_BATTLE)) {
        tournamentScrolled = challengesScrolled = false;
        switchTab(Constants::GAME_TYPE_TEAM);
    }
}

int TournamentsWindow::actionableChallenges() const {
    return static_cast<int>(GameManager::Instance().GetValidChallengesActionPossible().size());
}

void TournamentsWindow::SwitchDaily() {
    switchTab(Constants::GAME_TYPE_DAILY);
}
void TournamentsWindow::SwitchChallenges() {
    switchTab(Constants::GAME_TYPE_CHALLENGE);
}
void TournamentsWindow::SwitchTeamBattle() {
    switchTab(Constants::GAME_TYPE_TEAM);
}
void TournamentsWindow::switchTab(int tabId) {
    currentType = tabId;
    updateTournament(false);
}

void TournamentsWindow::ShowWheelWindow() {
    if (!isShown) return;
    if (auto* wheel = slots_.Get<WheelButton>(gameObject(), "wheelButton")) wheel->ShowWheelWindow(nullptr);
}

void TournamentsWindow::ConnectFacebook() {
    if (!isShown) return;
    EventManager::Instance()->QueueEvent(FacebookEvent(FacebookEvent::REGISTER));
}

void TournamentsWindow::ShowSettings() {
    if (!isShown) return;
    EventManager::Instance()->QueueEvent(WindowEvent("SettingsWindow", "Show"));
}

// --- the rebuild ---------------------------------------------------------------------

void TournamentsWindow::updateTournament(bool animatePos) {
    if (animatingPosition) return;
    GameObject& me = gameObject();
    GameManager& gm = GameManager::Instance();
    updateStarterTournament();

    slots_.Active(me, "dailyCont", currentType == Constants::GAME_TYPE_DAILY);
    slots_.Active(me, "challengesCont", currentType == Constants::GAME_TYPE_CHALLENGE);
    slots_.Active(me, "onlineBattleCont", currentType == Constants::GAME_TYPE_TEAM);
    // The loading panel stands in for a tab only while that tab needs it.
    slots_.Active(me, "loadingCont", false);
    for (int i = 0; i < 3; ++i) {
        if (auto* tab = slots_.Get<SpriteBase>(me, TabKey("topTab", i))) tab->SetEnabledNoColliders(false);
        if (GameObject* b = slots_.Object(me, TabKey("topTabCont", i))) b->transform().SetLocalPosition({0, 8, 0});
    }
    slots_.Text(me, "tournamentStarting", "");
    slots_.Text(me, "noChallenges", "");
    updateChallengeCount();
    slots_.Sprite(
        me, "teamBattleTabIcon",
        gm.TeamBattleTeam() == Constants::TEAM_BATTLE_TEAM_RED ? "bottom_team_battle_red" : "bottom_team_battle_blue");
    const auto& daily = gm.DailyTournament();
    slots_.Text(me, "topTabText0",
                daily ? GameUtils::GetDailyTournamentNameFromIndex(daily->index) : T::_("Daily Tournament"));

    const int tab = std::clamp(currentType, 1, 3) - 1;
    if (auto* s = slots_.Get<SpriteBase>(me, TabKey("topTab", tab))) s->SetEnabledNoColliders(true);
    if (GameObject* b = slots_.Object(me, TabKey("topTabCont", tab))) b->transform().SetLocalPosition({0, 0, 0});
    if (currentType == Constants::GAME_TYPE_CHALLENGE)
        fillChallenges();
    else if (currentType == Constants::GAME_TYPE_TEAM)
        fillTeam();
    else
        fillDaily(animatePos);
}

void TournamentsWindow::updateStarterTournament() {
    GameManager& gm = GameManager::Instance();
    if (gm.IsTutorialDone(Constants::TUTORIAL_STARTER_END)) return;
    const int now = Utils::GetUnixTimestamp();
    if (!HubRules::NeedsStarterTournament(gm.DailyTournament().get(), now)) return;
    gm.SetDailyTournament(std::make_shared<DailyTournamentData>(
        HubRules::MakeStarterTournament(now, gm.UserId(), gm.Level(), gm.Fbuid())));
}

void TournamentsWindow::fillDaily(bool animatePos) {
    GameObject& me = gameObject();
    GameManager& gm = GameManager::Instance();
    slots_.Active(me, "dailyCont", true);
    const auto daily = gm.DailyTournament();
    if (!daily || !daily->IsValidDisplay()) {
        slots_.Active(me, "dailyLoading", true);
        slots_.Active(me, "dailyReady", false);
        slots_.Text(me, "dailyLoadingText", T::_("Loading the tournament from game servers, please wait..."));
        return;
    }
    slots_.Active(me, "dailyLoading", false);
    slots_.Active(me, "dailyReady", true);
    lastTournamentId = daily->tournamentId.value_or("");
    UIScrollableArea* scroll = DailyScroll();
    const float keptValue = scroll ? scroll->Value() : 0;
    slots_.Text(me, "coinsText", T::FormatNumberShort(daily->rewardCoins));
    slots_.Text(me, "gemsText", T::FormatNumberShort(daily->rewardGems));
    if (GameUtils::GetPowerup(daily->rewardPowerupId))
        slots_.Sprite(me, "powerupIcon", Sprintf::s("powerup%d", daily->rewardPowerupId));
    slots_.Text(me, "powerupAmount", T::FormatNumber(daily->rewardPowerupAmount));
    updateTimeLeft();
    GameObject* content = scroll ? scroll->contentContainer() : nullptr;
    if (content) Utils::DestroyChildren(content, true);
    ladderRows_.clear();

    const auto& players = daily->players;
    if (players.empty() || (players.size() == 1 && players.front().score == 0)) {
        slots_.Text(me, "tournamentStarting",
                    Sprintf::s(T::_("^1%s^0 is just starting!\nPlay to win the grand prize!"),
                               GameUtils::GetDailyTournamentNameFromIndex(daily->index)));
        return;
    }
    float ownY = itemsOffset;
    GameObject* animateRow = nullptr;
    int index = 1;
    for (size_t k = 0; k < players.size(); ++k, ++index) {
        const DailyTournamentPlayer& p = players[k];
        const float y = itemsOffset - static_cast<float>(k) * itemsHeight;
        const bool gap = p.playerId == Constants::USER_NONE;
        GameObject* row = ObjectPool::Instance()->GetObject(gap ? "TournamentItemMore" : "TournamentItem");
        if (!row) continue;
        if (content) Place(row, content, {0, y, 0});
        ladderRows_.emplace_back(row);
        if (gap) {
            if (auto* more = row->GetComponent<TournamentItemMore>()) more->Init(p.level);
            continue;
        }
        if (auto* item = row->GetComponent<TournamentItem>())
            item->Init(p.playerId, p.playerFbUid.value_or(""), p.playerName.value_or(""), p.level, p.score, p.position,
                       p.rewardCoins, p.diffPosition, daily->numPlayers, index);
        if (p.playerId == gm.UserId()) {
            ownY = y;
            animateRow = (animatePos && p.diffPosition >= 1) ? row : nullptr;
        }
    }
    if (animateRow) {
        tournamentScrolled = false;
        animateUserItem(animateRow);
    }
    if (!scroll) return;
    scroll->SetContentLength(std::fabs(static_cast<float>(players.size()) * itemsHeight));
    if (tournamentScrolled)
        scroll->SetValue(keptValue);
    else
        scroll->SetValue(HubRules::LadderScrollValue(scroll->VisibleAreaLength(), scroll->ContentLength(), ownY));
}

void TournamentsWindow::showLoadingTab() {
    GameObject& me = gameObject();
    for (int i = 0; i < 3; ++i) slots_.Active(me, TabKey("tabCont", i), false);
    slots_.Active(me, "loadingCont", true);
    slots_.Text(me, "loadingText", T::_("Connecting to game servers, please wait..."));
}

void TournamentsWindow::fillTeam() {
    GameObject& me = gameObject();
    GameManager& gm = GameManager::Instance();
    if (gm.Level() < Constants::TEAM_BATTLE_FROM_LEVEL) {
        slots_.Active(me, "onlineBattleCont", true);
        slots_.Active(me, "teamBattleLocked", true);
        slots_.Active(me, "teamBattleUnlocked", false);
        slots_.Text(me, "teamBattleUnlockTextDetails",
                    T::_("Pledge your allegiance to ^1Team Red^0 or ^1Team Blue^0 and help win the ^1Team Battle^0!"));
        slots_.Text(me, "teamBattleUnlockText",
                    Sprintf::s(T::_("Unlocks at Level %d"), Constants::TEAM_BATTLE_FROM_LEVEL));
        return;
    }
    const auto battle = gm.TeamBattle();
    if (!battle || !battle->IsValidDisplay()) {
        showLoadingTab();
        return;
    }
    slots_.Active(me, "onlineBattleCont", true);
    slots_.Active(me, "teamBattleUnlocked", true);
    slots_.Active(me, "teamBattleLocked", false);
    slots_.Text(me, "teamBattleGoalLabel", T::_("Today's Goal"));
    slots_.Text(me, "teamBattleRewardDuration", T::_("24 hrs"));
    slots_.Text(me, "teamTitle0", "");
    slots_.Text(me, "teamTitle1", "");
    slots_.Text(me, gm.TeamBattleTeam() == Constants::TEAM_BATTLE_TEAM_RED ? "teamTitle0" : "teamTitle1", T::_("You"));
    slots_.Text(me, "teamBattleGoalText", GameUtils::GetTeamBattleGoalTitle(battle->goalId, battle->goalParam));
    if (GameObject* goal = slots_.Object(me, "teamBattleGoalSprite")) {
        const std::string name = GameUtils::GetTeamBattleGoalSprite(battle->goalId, battle->goalParam);
        if (auto* s = goal->GetComponent<SpriteBase>(); s && !name.empty()) s->SetSprite(name);
        const float size = GameUtils::GetTeamBattleGoalSpriteSize(battle->goalId, battle->goalParam);
        goal->transform().SetLocalScale(Vector3(size, size, size));
    }
    const float a = HubRules::RedShare(battle->red, battle->blue);
    if (auto* p = slots_.Get<UIProgressBar>(me, "team1Progress")) p->SetValue(a);
    if (auto* p = slots_.Get<UIProgressBar>(me, "team2Progress")) p->SetValue(1 - a);
    if (GameObject* h = slots_.Object(me, "teamProgressHighlight")) {
        Vector3 pos = h->transform().localPosition();
        pos.x = a * TEAM_BATTLE_BAR_WIDTH;
        h->transform().SetLocalPosition(pos);
    }
    // Totals pass 32 bits in a busy battle: shortened from the 64-bit values.
    slots_.Text(me, "team1Score", T::FormatNumberShortLong(battle->red));
    slots_.Text(me, "team2Score", T::FormatNumberShortLong(battle->blue));
    slots_.Text(me, "teamBattleRewardCoins", Sprintf::s("%d", battle->rewardCoins));
    if (const std::string reward = GameUtils::GetTeamBattleRewardSprite(battle->rewardId, battle->rewardParam);
        !reward.empty())
        slots_.Sprite(me, "teamBattleRewardSprite", reward);
    slots_.Text(me, "teamBattleRewardText",
                GameUtils::GetTeamBattleRewardTitleShort(battle->rewardId, battle->rewardParam));
}

void TournamentsWindow::animateUserItem(GameObject* row) {
    auto* item = row->GetComponent<TournamentItem>();
    animatingPosition = true;
    const Vector3 target = row->transform().localPosition();
    const Vector3 low = target + Vector3(0, -1000, -50);
    row->transform().SetLocalPosition(low);
    if (item) {
        if (GameObject* arrow = item->ArrowCont()) arrow->transform().SetLocalScale(Vector3(0.0f));
        item->DisableArrowAnim();
    }
    ThreadsafeTimer* timer = ThreadsafeTimer::Instance();
    timer->Later(0.3f, []() {
        if (AudioMgr* a = AudioMgr::Instance()) a->PlaySound("ladder");
    });
    timer->Later(1.3f, []() {
        if (AudioMgr* a = AudioMgr::Instance()) a->PlaySound("booster_appeared");
    });
    Ref<GameObject> keepRow(row);
    Ref<TournamentsWindow> self(this);
    vQueue* q = vQueue::AddQueue(row, false);
    q->AddDelay(0.5f);
    q->AddTween(
        row, vTweenParams::Build3(low, target + Vector3(0, 0, -50), 1, Ease::easeOutElastic, "vtuLocalPosition"), 0.6f);
    if (item && item->ArrowCont())
        q->AddTween(item->ArrowCont(), vTweenParams::BuildF(8, 1, 0.3f, Ease::easeOutSine, "vtuLocalScale"), 0.3f);
    q->AddDelay(0.1f);
    q->AddFunction([keepRow, self, target]() {
        if (keepRow) {
            keepRow->transform().SetLocalPosition(target);
            if (auto* it = keepRow->GetComponent<TournamentItem>()) {
                if (GameObject* arrow = it->ArrowCont()) arrow->transform().SetLocalScale(Vector3(1.0f));
                it->PlayEffect();
                it->AnimateArrow();
            }
        }
        if (!self) return;
        ObjectShake::AddShake(self->slots_.Object(self->gameObject(), "shakeCont"), 20, 0.5f);
        self->animatingPosition = false;
    });
}

// --- timers --------------------------------------------------------------------------

void TournamentsWindow::updateTimeLeft() {
    GameManager& gm = GameManager::Instance();
    const int now = Utils::GetUnixTimestamp();
    if (currentType == Constants::GAME_TYPE_DAILY && gm.DailyTournament())
        slots_.Text(gameObject(), "timeLeftDaily",
                    Utils::FormatTimeLeftHMS(std::max(gm.DailyTournament()->validTo - now, 0)));
    else if (currentType == Constants::GAME_TYPE_TEAM && gm.TeamBattle())
        slots_.Text(gameObject(), "teamBattleTimeLeft",
                    Utils::FormatTimeLeftHMS(std::max(gm.TeamBattle()->validTo - now, 0)));
}

void TournamentsWindow::updateTournaments() {
    GameManager& gm = GameManager::Instance();
    const int now = Utils::GetUnixTimestamp();
    if (tournamentUpdateTime >= now) return;
    const auto& daily = gm.DailyTournament();
    const auto& battle = gm.TeamBattle();
    if ((daily && daily->validTo < now) || (battle && battle->IsValid())) {
        if (ConnectionManager::Exists()) ConnectionManager::Instance()->RefreshMessages();
        tournamentUpdateTime = now + TOURNAMENT_UPDATE_DELAY;
    }
}

void TournamentsWindow::updateWheelButton() {
    const bool enabled = GUIUtils::IsWheelEnabled();
    if (auto* item = slots_.Get<UIItem>(gameObject(), "wheelButtonItem")) item->SetEnabled(enabled);
    slots_.Sprite(gameObject(), "wheelButtonSprite",
                  enabled ? "tournament_bot_button" : "tournament_bot_button_disabled");
}

void TournamentsWindow::commitData() {
    Utils::DebugLog("Updating stats");
    GameManager::Instance().Commit();
    GameManager::Instance().UpdateStats();
}

void TournamentsWindow::OnApplicationPause(bool paused) {
    if (paused)
        commitData();
    else if (ConnectionManager::Exists())
        ConnectionManager::Instance()->RefreshMessages();
}

void TournamentsWindow::OnApplicationQuit() {
    commitData();
}

// --- play ----------------------------------------------------------------------------

void TournamentsWindow::PlayTournament() {
    // Once per showing: hiding below clears the flag before a second tap can land.
    if (!isShown) return;
    GameManager& gm = GameManager::Instance();
    const auto& daily = gm.DailyTournament();
    NormalBoardInit::GAME_TYPE = currentType;
    NormalBoardInit::LAST_TOURNAMENT_SCORE = 2147483647;
    if (daily)
        if (const DailyTournamentPlayer* me = daily->GetPlayerById(gm.UserId()))
            NormalBoardInit::LAST_TOURNAMENT_SCORE = me->score;
    const auto& levels = Constants::getDAILY_TOURNAMENT_LEVELS();
    if (!levels.empty()) NormalBoardInit::LEVEL = Utils::GetRandomItem(levels);
    if (currentType == Constants::GAME_TYPE_DAILY && daily) NormalBoardInit::LEVEL = daily->levelId;
    GuiHooks::Tutorials().OnButtonClick("StartGame", 0);
    GUIUtils::HideTournaments(true);
    isShown = false;
    EventManager::Instance()->QueueEvent(WindowEvent("StartGame", "Call"));
}

// --- challenges ----------------------------------------------------------------------

void TournamentsWindow::updateRandomChallengeButton() {
    const bool can = static_cast<int>(GameManager::Instance().GetActiveChallenges().size()) <
                     Constants::SEND_CHALLENGE_MAX_ACTIVE_CHALLENGES_DIRECT;
    if (auto* item = slots_.Get<UIItem>(gameObject(), "randomChallengeButton")) item->SetEnabled(can);
    slots_.Sprite(gameObject(), "randomChallengeButtonSprite", can ? "button_highlight" : "button_disabled");
}

void TournamentsWindow::updateChallengeCount() {
    const int n = actionableChallenges();
    const bool show = n >= 1 && GameManager::Instance().Level() >= Constants::CHALLENGES_FROM_LEVEL;
    slots_.Active(gameObject(), "challengesNumberCont", show);
    if (show) slots_.Text(gameObject(), "challengesNumberText", Sprintf::s("%d", n));
}

void TournamentsWindow::RandomChallenge() {
    if (!isShown) return;
    auto* item = slots_.Get<UIItem>(gameObject(), "randomChallengeButton");
    if (item && !item->enabled()) return;  // one request until its reply
    if (item) item->SetEnabled(false);
    slots_.Sprite(gameObject(), "randomChallengeButtonSprite", "button_disabled");
    Ref<TournamentsWindow> self(this);
    HubServer::Get().Send(ChallengeAction(Constants::USER_NONE, "", Constants::CHALLENGE_TYPE_NORMAL, 0),
                          [self](const ActionResponse& r) {
                              GUIUtils::OnChallengeCallback(r);
                              if (self) self->updateRandomChallengeButton();
                          });
    GUIUtils::ShowPushNotificationsPopup(EnableNotificationsWindow::TYPE_CHALLENGE);
}

void TournamentsWindow::fillChallenges() {
    GameObject& me = gameObject();
    GameManager& gm = GameManager::Instance();
    auto list = gm.GetValidChallenges();
    slots_.Active(me, "challengesCont", true);
    UIScrollableArea* scroll = ChallengesScroll();
    GameObject* content = scroll ? scroll->contentContainer() : nullptr;
    if (content) Utils::DestroyChildren(content, true);
    challengeRows_.clear();
    updateRandomChallengeButton();
    if (gm.Level() < Constants::CHALLENGES_FROM_LEVEL) {
        fillLockedChallenges();
        return;
    }
    slots_.Active(me, "challengesLocked", false);
    slots_.Active(me, "challengesUnlocked", true);
    slots_.Text(me, "randomChallengeButtonText", T::_("Find Challenge"));
    slots_.Text(me, "chellengeInviteFriendsText", T::_("Invite Friends"));
    HubRules::RemoveInvalidChallenges(list, Utils::GetUnixTimestamp());
    HubRules::SortChallenges(list);
    if (list.empty()) {
        slots_.Text(me, "noChallenges",
                    T::_("Challenge your friends and fellow tournament players and win awesome prizes!"));
    } else {
        const float kept = scroll ? scroll->Value() : 0;
        for (size_t k = 0; k < list.size(); ++k) {
            GameObject* row = ObjectPool::Instance()->GetObject("ChallengeItem");
            if (!row) continue;
            if (content)
                Place(row, content, {0, challengeItemsOffset - static_cast<float>(k) * challengeItemsHeight, 0});
            challengeRows_.emplace_back(row);
            if (auto* item = row->GetComponent<ChallengeItem>()) item->Init(list[k]);
        }
        if (scroll) {
            scroll->SetContentLength(std::fabs(static_cast<float>(list.size()) * challengeItemsHeight));
            scroll->SetValue(challengesScrolled ? kept : 0);
        }
    }
    fillFriendSuggestions();
}

void TournamentsWindow::fillFriendSuggestions() {
    GameObject& me = gameObject();
    GameManager& gm = GameManager::Instance();
    const bool roomForMore =
        static_cast<int>(gm.GetActiveChallenges().size()) < Constants::SEND_CHALLENGE_MAX_ACTIVE_CHALLENGES_DIRECT;
    std::vector<FriendData> candidates;
    for (const FriendData& f : gm.Friends())
        if (gm.CanSendChallengeToId(f.userId) && f.level >= Constants::CHALLENGES_FROM_LEVEL && roomForMore)
            candidates.push_back(f);
    while (candidates.size() > 4) Utils::GetRandomItemAndRemove(candidates);
    const bool social = ServiceHooks::Social().IsFacebookEnabled();
    if (!social && candidates.empty()) {
        slots_.Text(me, "chellengeConnectFacebookText", T::_("Challenge your friends!"));
        slots_.Active(me, "challengeNoFacebookCont", true);
        // No social network on this machine: nothing to connect.
        slots_.Active(me, "challengeConnectFacebookButton", ServiceHooks::Social().IsAvailable());
        slots_.Active(me, "challengeFacebookFriends", false);
        slots_.Active(me, "challengeFacebookNoFriends", false);
        return;
    }
    slots_.Active(me, "challengeNoFacebookCont", false);
    slots_.Active(me, "challengeFacebookFriends", !candidates.empty());
    slots_.Active(me, "challengeFacebookNoFriends", candidates.empty());
    if (candidates.empty()) return;
    GameObject* parent = slots_.Object(me, "challengeFacebookFriends");
    if (parent) Utils::DestroyChildren(parent, true);
    size_t k = 0;
    for (; k < candidates.size(); ++k) {
        GameObject* item = ObjectPool::Instance()->GetObject("FacebookFriendItem");
        if (!item) continue;
        if (parent) Place(item, parent, {105 + 210 * static_cast<float>(k), 0, 0});
        const FriendData& f = candidates[k];
        if (auto* row = item->GetComponent<FacebookFriendItem>())
            row->Init(f.userId, f.fbUid.value_or(""), f.fullName.value_or(""), f.level);
    }
    if (k <= 3 && ServiceHooks::Social().IsAvailable())
        if (GameObject* invite = ObjectPool::Instance()->GetObject("FacebookFriendItemInvite"))
            if (parent) Place(invite, parent, {105 + 210 * static_cast<float>(k), 0, 0});
}

void TournamentsWindow::fillLockedChallenges() {
    GameObject& me = gameObject();
    slots_.Active(me, "challengesLocked", true);
    slots_.Active(me, "challengesUnlocked", false);
    slots_.Text(me, "chellengesUnlockText", Sprintf::s(T::_("Unlocks at Level %d"), Constants::CHALLENGES_FROM_LEVEL));
    const int until = Utils::GetUnixTimestamp() + Constants::CHALLENGE_DURATION;
    const auto samples = {
        ChallengeData("1", Constants::USER_TUTORIAL_CHARACTER, "",
                      T::_(std::string(Constants::TUTORIAL_CHARACTER_NAME)), 9, Constants::CHALLENGE_TYPE_NORMAL,
                      127300, 9, until),
        ChallengeData("3", 12, "", "Player 2", 8, Constants::CHALLENGE_TYPE_SENT, 79800, 8, until),
        ChallengeData("2", 11, "", "Player 3", 7, Constants::CHALLENGE_TYPE_REMATCH, 0, 7, until),
    };
    int i = 0;
    for (const ChallengeData& c : samples) {
        if (auto* row = slots_.Get<ChallengeItem>(me, TabKey("chellengesUnlockItem", i++))) {
            row->Init(std::make_shared<ChallengeData>(c));
            row->DisableButtons();
        }
    }
    slots_.Text(me, "chellengesUnlockTextDetails",
                T::_("^1Challenge^0 your friends or other players to ^1private matches^0 and win ^1awesome prizes^0!"));
}

}  // namespace mz
