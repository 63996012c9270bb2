/*
 * Shows challenges and carries out the player's answers to them. A row's Init chooses texts and
 * button groups by challenge type, and its button handlers start the game, collect a result,
 * reject or ask for a rematch. The result window does the collecting by itself as soon as it is
 * shown. Rows and window share SendRematch, and both take a result off the GameManager's list
 * before granting its reward. Flags set at the first press keep a repeated one from acting twice.
 */
#include "windows/ChallengeItem.h"

#include "board/NormalBoardInit.h"
#include "data/Constants.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Message.h"
#include "engine/toolkit/SpriteBase.h"
#include "engine/toolkit/UIItem.h"
#include "foundation/EventManager.h"
#include "foundation/Json.h"
#include "foundation/Sprintf.h"
#include "foundation/T.h"
#include "foundation/ThreadsafeTimer.h"
#include "foundation/Utils.h"
#include "foundation/ValueUpdateEvent.h"
#include "foundation/WindowEvent.h"
#include "gui/EnableNotificationsWindow.h"
#include "gui/GUIUtils.h"
#include "gui/GuiHooks.h"
#include "gui/PlayerIconScript.h"
#include "windows/HubServer.h"
#include "windows/RewardContScript.h"
#include "windows/SceneSlots.h"

namespace mz {

namespace {

// Shared by the row and the result window. The sender of the finished challenge becomes the
// receiver of the new one, and optional fields that are not set go out as empty strings.
void SendRematch(const ChallengeData& c) {
    HubServer::Get().Send(
        ChallengeAction(c.senderId, c.senderName.value_or(""), Constants::CHALLENGE_TYPE_REMATCH, c.senderLevel),
        [](const ActionResponse& r) { GUIUtils::OnChallengeCallback(r); });
    GUIUtils::SendChallenge(c.senderId, c.senderFbUid.value_or(""), c.senderName.value_or(""), c.senderLevel,
                            Constants::CHALLENGE_TYPE_SENT);
}

// Rows belong to the hub: while it slides out their buttons do nothing.
bool HubShown() {
    return IsWindowShown("Tournaments");
}

void Trigger(WindowEvent e) {
    EventManager::Instance()->TriggerEvent(e);
}

}  // namespace

// --- the row -------------------------------------------------------------------------

void ChallengeItem::Load(const ComponentParams& params) {
    slots_.Load(params,
                {"background", "playerIcon", "playerLevel", "mainText", "textNoButtons", "timeLeft", "rewardCont",
                 "rematchText", "buttonsAcceptReject", "buttonsReward", "buttonsAccept", "buttonsRematch"});
}

const MessageTable* ChallengeItem::GetMessageTable() const {
    static const MessageTable table = MessageTable::Of<ChallengeItem>({
        MessageTable::Entry<ChallengeItem>("OnButtonAccept", &ChallengeItem::OnButtonAccept),
        MessageTable::Entry<ChallengeItem>("OnButtonReject", &ChallengeItem::OnButtonReject),
        MessageTable::Entry<ChallengeItem>("OnButtonRematch", &ChallengeItem::OnButtonRematch),
    });
    return &table;
}

// Fills the row for one challenge and may be called again on the same row. With null it only
// resets the flags and leaves the visuals alone; the handlers and updateTimeLeft test for null
// themselves and then do nothing.
void ChallengeItem::Init(std::shared_ptr<ChallengeData> c) {
    challenge = std::move(c);
    answered_ = rematched_ = false;
    if (!challenge) return;
    GameObject& me = gameObject();
    const ChallengeData& ch = *challenge;
    slots_.Text(me, "rematchText", T::_("Rematch"));
    // Results, and types not named here, keep this first background.
    const char* bg = "item_player";
    if (ch.type == Constants::CHALLENGE_TYPE_NORMAL || ch.type == Constants::CHALLENGE_TYPE_REMATCH)
        bg = "item_even";
    else if (ch.type == Constants::CHALLENGE_TYPE_SENT)
        bg = "item_odd";
    slots_.Sprite(me, "background", bg);
    updateTimeLeft();
    slots_.Text(me, "playerLevel", Sprintf::s("%d", ch.senderLevel));
    if (auto* icon = slots_.Get<PlayerIconScript>(me, "playerIcon"))
        icon->Init(ch.senderId, ch.senderFbUid.value_or(""), "");
    const std::string name = GameUtils::GetPlayerName(ch.senderId, ch.senderName.value_or(""));
    const std::string score = T::FormatNumber(ch.score);
    // All groups are hidden and both texts emptied first, so each case below turns on just what it
    // needs and nothing remains from an earlier Init. An unknown type ends with no buttons and no
    // text.
    for (const char* g : {"buttonsAcceptReject", "buttonsReward", "buttonsAccept", "buttonsRematch"})
        slots_.Active(me, g, false);
    slots_.Text(me, "mainText", "");
    slots_.Text(me, "textNoButtons", "");
    // For open challenges this only decides whether the text names a score. For a result it is the
    // outcome itself: a score of 1200 means won and shows the reward group, a score of 0 means
    // lost and shows the plain accept group.
    const bool scored = ch.score > 0;
    switch (ch.type) {
        case Constants::CHALLENGE_TYPE_NORMAL:
            slots_.Text(me, "mainText",
                        scored ? Sprintf::s(T::_("^1%s^0 has challenged you with a score of ^1%s^0!"), name, score)
                               : Sprintf::s(T::_("^1%s^0 has challenged you."), name));
            slots_.Active(me, "buttonsAcceptReject", true);
            break;
        case Constants::CHALLENGE_TYPE_REMATCH:
            slots_.Text(
                me, "mainText",
                scored ? Sprintf::s(T::_("^1%s^0 has requested a ^1rematch^0 with a score of ^1%s^0!"), name, score)
                       : Sprintf::s(T::_("^1%s^0 has requested a ^1rematch^0."), name));
            slots_.Active(me, "buttonsAcceptReject", true);
            break;
        case Constants::CHALLENGE_TYPE_SENT:
            slots_.Text(me, "textNoButtons",
                        scored ? Sprintf::s(T::_("You've challenged ^1%s^0 with a score of ^1%s^0."), name, score)
                               : Sprintf::s(T::_("You've sent a challenge to ^1%s^0."), name));
            break;
        case Constants::CHALLENGE_TYPE_RESULT:
            if (scored) {
                slots_.Text(me, "mainText", Sprintf::s(T::_("You've ^1won^0 a challenge with ^1%s^0!"), name));
                slots_.Active(me, "buttonsReward", true);
                if (auto* reward = slots_.Get<RewardContScript>(me, "rewardCont")) {
                    GameObject* cont = reward->rewardCont.Get();
                    // The reward is set up at the scale the container already has in the scene, or
                    // at 1 without a container.
                    const float scale = cont ? cont->transform().localScale().x : 1.0f;
                    reward->InitReward(ch.rewardType, ch.rewardParam, scale);
                }
            } else {
                slots_.Text(me, "mainText", Sprintf::s(T::_("You've lost a challenge with ^1%s^0."), name));
                slots_.Active(me, "buttonsAccept", true);
            }
            break;
        default:
            break;
    }
}

// Runs on every Update as well as from Init, so the countdown goes on without anyone refreshing
// the row.
void ChallengeItem::updateTimeLeft() {
    if (!challenge) return;
    const int left = challenge->validUntil - Utils::GetUnixTimestamp();
    // With validUntil 90 seconds ahead, left is 90 and the time is shown; at 0 or below the text
    // goes blank. An end at or beyond MAX_AGE gets no countdown, nor does a challenge the player
    // sent.
    const bool show =
        left > 0 && challenge->validUntil < Constants::MAX_AGE && challenge->type != Constants::CHALLENGE_TYPE_SENT;
    auto* t = slots_.Get<SpriteText>(gameObject(), "timeLeft");
    if (!t) return;
    const std::string text = show ? Utils::FormatTimeLeftHMS(left) : std::string();
    // Written only when the text has changed, which spares the label an update on most frames.
    if (t->Text() != text) t->SetText(text);
}

// Covers the accept and reject buttons only; the reward, result and rematch groups stay usable.
void ChallengeItem::DisableButtons() {
    if (GameObject* g = slots_.Object(gameObject(), "buttonsAcceptReject"))
        for (UIItem* item : g->GetComponentsInChildren<UIItem>(true)) item->SetEnabled(false);
}

void ChallengeItem::OnButtonAccept() {
    // answered_ is shared with OnButtonReject, so whichever of the two acts first shuts out the
    // other.
    if (!challenge || answered_ || !HubShown()) return;
    GuiHooks::Tutorials().OnButtonClick("ChallengeAccepted", 0);
    const ChallengeData c = *challenge;
    GameObject& me = gameObject();
    if (c.type == Constants::CHALLENGE_TYPE_NORMAL || c.type == Constants::CHALLENGE_TYPE_REMATCH) {
        answered_ = true;
        // The board's start values are in place before "StartGame" is queued. The challenge is not
        // removed from the list on this path.
        NormalBoardInit::GAME_TYPE = Constants::GAME_TYPE_CHALLENGE;
        NormalBoardInit::CHALLENGE_ID = c.challengeId.value_or("");
        NormalBoardInit::LEVEL = c.levelId;
        GUIUtils::HideTournaments(true);
        EventManager::Instance()->QueueEvent(WindowEvent("StartGame", "Call"));
        return;
    }
    if (c.type != Constants::CHALLENGE_TYPE_RESULT) return;
    answered_ = true;
    GameManager& gm = GameManager::Instance();
    const std::string id = c.challengeId.value_or("");
    // Spent before it pays: the grant's save stores the list without it.
    gm.RemoveChallengeById(id);
    // A lost result grants nothing and so brings no save of its own; the explicit commit stores
    // the removal instead.
    if (c.score > 0)
        RewardContScript::AddReward(c.rewardType, c.rewardParam);
    else
        gm.Commit();
    slots_.Active(me, "buttonsAccept", false);
    slots_.Active(me, "buttonsReward", false);
    // Collecting swaps the result buttons for the rematch one, but only for senders whose id lies
    // below the limit. Rematching has its own flag, rematched_, because answered_ is already set
    // by now.
    slots_.Active(me, "buttonsRematch", c.senderId < Constants::TOURNAMENT_GENERATE_USER_ID_FROM);
    ActionData a;
    a.action = Constants::ACTION_ACCEPT_CHALLENGE_RESULT;
    a.stringParam1 = id;
    HubServer::Get().Queue(std::move(a));
    // Comes after the removal, so a count taken in response no longer includes this challenge.
    Trigger(WindowEvent("Tournaments", "UpdateChallengeCount"));
}

void ChallengeItem::OnButtonReject() {
    if (!challenge || answered_ || !HubShown()) return;
    // The tutorial character's challenge cannot be turned down. The return comes before answered_
    // is set, so accepting it still works.
    if (challenge->senderId == Constants::USER_TUTORIAL_CHARACTER) return;
    if (challenge->type != Constants::CHALLENGE_TYPE_NORMAL && challenge->type != Constants::CHALLENGE_TYPE_REMATCH)
        return;
    answered_ = true;
    const std::string id = challenge->challengeId.value_or("");
    slots_.Active(gameObject(), "buttonsAcceptReject", false);
    ActionData a;
    a.action = Constants::ACTION_REJECT_CHALLENGE;
    a.stringParam1 = id;
    HubServer::Get().Queue(std::move(a));
    GameManager::Instance().RemoveChallengeById(id);
    Trigger(WindowEvent("Tournaments", "UpdateChallengeCount"));
}

void ChallengeItem::OnButtonRematch() {
    // Init hides this group and collecting a result may show it, so a press while it is hidden is
    // ignored. If the scene has no such object, that test is skipped and rematched_ alone limits
    // the presses.
    GameObject* button = slots_.Object(gameObject(), "buttonsRematch");
    if (!challenge || rematched_ || (button && !button->activeSelf()) || !HubShown()) return;
    rematched_ = true;
    if (button) button->SetActive(false);
    SendRematch(*challenge);
}

// --- the result window ---------------------------------------------------------------

void ChallengeFinishedPlayerScript::Load(const ComponentParams& params) {
    slots_.Load(params, {"icon", "levelText", "nameText", "scoreText", "winSprite"});
}

void ChallengeFinishedPlayerScript::Init(std::int64_t userId, const std::string& fbUid, int level,
                                         const std::string& name, int score, bool hasWon) {
    GameObject& me = gameObject();
    if (auto* icon = slots_.Get<PlayerIconScript>(me, "icon")) {
        // The panel is filled anew at each showing of the window, so the icon lets go of the
        // previous player first.
        icon->Deinit();
        icon->Init(userId, fbUid, "");
    }
    slots_.Text(me, "levelText", Sprintf::s("%d", level));
    slots_.Text(me, "nameText", name);
    slots_.Text(me, "scoreText", T::FormatNumber(score));
    // The window passes opposite values to its two panels, so the mark is on for one side and off
    // for the other.
    if (auto* s = slots_.Get<SpriteBase>(me, "winSprite")) s->SetEnabledWithColliders(hasWon);
}

void ChallengeFinishedWindow::Load(const ComponentParams& params) {
    slots_.Load(params,
                {"rematchButton", "closeButton", "titleText", "titleCont", "topCont", "botCont", "wonCont", "lostCont",
                 "leftPlayer", "rightPlayer", "rewardCont", "rematchButtonText", "closeButtonText"});
}

const MessageTable* ChallengeFinishedWindow::GetMessageTable() const {
    using W = ChallengeFinishedWindow;
    static const MessageTable table = MessageTable::Of<W>({
        MessageTable::Entry<W>("Rematch", &W::Rematch),
        MessageTable::Entry<W>("Close", &W::Close),
    });
    return &table;
}

void ChallengeFinishedWindow::Awake() {
    SafeEventListener::Awake();
    ListenToWindowEvents();
}

void ChallengeFinishedWindow::Start() {
    slots_.Text(gameObject(), "rematchButtonText", T::_("Rematch"));
    slots_.Text(gameObject(), "closeButtonText", T::_("Close"));
}

const WindowVerbs* ChallengeFinishedWindow::GetWindowVerbs() const {
    static const WindowVerbs verbs = WindowVerbs::Of<ChallengeFinishedWindow>({
        {"Show", &ChallengeFinishedWindow::answerShow},
        {"Hide", &ChallengeFinishedWindow::answerHide},
        {"Call", &ChallengeFinishedWindow::answerCall},
    });
    return &verbs;
}

// The event carries the challenge id as its category, the player's score as param and the
// opponent's as param2.
void ChallengeFinishedWindow::answerShow(const WindowEvent& e) {
    initCont(e.category, e.param, e.param2);
}

// Grants nothing itself: initCont pays separately, and the "Call" verb uses this alone to drop a
// result without showing it.
void ChallengeFinishedWindow::removeResult(const std::string& challengeId) {
    ActionData a;
    a.action = Constants::ACTION_ACCEPT_CHALLENGE_RESULT;
    a.stringParam1 = challengeId;
    HubServer::Get().Send(std::move(a), nullptr);
    GameManager::Instance().RemoveChallengeById(challengeId);
    GameManager::Instance().Commit();
    EventManager::Instance()->QueueEvent(ValueUpdateEvent(ValueUpdateEvent::CHALLENGES, true));
}

// Looks the result up, fills the window, spends the challenge and, for a win, pays shortly
// afterwards. If the id is not found or is no result, it leaves the window hidden and goes back to
// the hub, with challenge null so that Rematch has nothing to act on.
void ChallengeFinishedWindow::initCont(const std::string& challengeId, int score, int opponentScore) {
    GameObject& me = gameObject();
    GameManager& gm = GameManager::Instance();
    challenge = gm.GetChallengeById(challengeId);
    if (!challenge || challenge->type != Constants::CHALLENGE_TYPE_RESULT) {
        // Collected already (from its row, or by an earlier showing) or never listed.
        Log::Warning("ChallengeFinished: no result challenge with that id");
        challenge = nullptr;
        isShown = false;
        EventManager::Instance()->QueueEvent(WindowEvent("ChallengeFinished", "Hide"));
        GUIUtils::ShowTournaments(true, false);
        return;
    }
    isShown = true;
    const ChallengeData c = *challenge;
    // The outcome comes from the stored record, not from comparing the two scores passed in. With
    // a record score of 1200 and an event giving 500 and 700, the window still shows a win, with
    // 500 and 700 on the panels.
    const bool won = c.score > 0;
    slots_.Active(me, "wonCont", won);
    slots_.Active(me, "lostCont", !won);
    auto* reward = slots_.Get<RewardContScript>(me, "rewardCont");
    if (reward) reward->gameObject().SetActive(won);
    const bool rematch = c.senderId != Constants::USER_TUTORIAL_CHARACTER;
    slots_.Active(me, "rematchButton", rematch);
    // Beside the rematch button the close button sits at x 275; alone it moves to the middle, x 0,
    // at the same height.
    if (GameObject* close = slots_.Object(me, "closeButton"))
        close->transform().SetLocalPosition(rematch ? Vector3(275, -545, -250) : Vector3(0, -545, -250));
    Utils::DebugLog("Challenge: %s", c.Serialize());
    if (auto* left = slots_.Get<ChallengeFinishedPlayerScript>(me, "leftPlayer"))
        left->Init(gm.UserId(), gm.Fbuid(), gm.Level(), T::_("You"), score, won);
    if (auto* right = slots_.Get<ChallengeFinishedPlayerScript>(me, "rightPlayer"))
        right->Init(c.senderId, c.senderFbUid.value_or(""), c.senderLevel,
                    GameUtils::GetPlayerName(c.senderId, c.senderName.value_or("")), opponentScore, !won);
    auto place = [&](const char* key, const Vector3& p) {
        if (GameObject* o = slots_.Object(me, key)) o->transform().SetLocalPosition(p);
    };
    // Spent before it pays.
    removeResult(challengeId);
    // Both outcomes set all three positions, because the same window may show a win after a loss
    // and must not keep the other layout. A loss ends here, before anything is paid.
    if (!won) {
        slots_.Text(me, "titleText", T::_("Challenge Lost"));
        place("titleCont", {0, -255, 0});
        place("topCont", {0, -333, 0});
        place("botCont", {0, 155, 0});
        return;
    }
    if (reward) reward->Hide();
    slots_.Text(me, "titleText", T::_("You Win!"));
    place("titleCont", {0, 0, 0});
    place("topCont", {0, 0, 0});
    place("botCont", {0, 0, 0});
    // The callback runs after this method has returned, so it holds copies of type and param and a
    // reference it can test. If the widget is missing by then, the reward is granted directly; the
    // challenge has already left the list, and the win would otherwise go unpaid.
    Ref<RewardContScript> widget(reward);
    const int type = c.rewardType, param = c.rewardParam;
    ThreadsafeTimer::Instance()->Later(0.2f, [widget, type, param]() {
        if (widget)
            widget->ShowReward(type, param, false);
        else
            RewardContScript::AddReward(type, param);
    });
}

// Close clears isShown, so a second press sends nothing. The challenge is copied beforehand, which
// keeps the request independent of whatever closing does to the member.
void ChallengeFinishedWindow::Rematch() {
    if (!isShown || !challenge) return;
    const ChallengeData c = *challenge;
    Close();
    SendRematch(c);
}

void ChallengeFinishedWindow::Close() {
    if (!isShown) return;
    // Cleared at once, since the "Hide" below is only queued; a press arriving in between would
    // open the hub a second time.
    isShown = false;
    EventManager::Instance()->QueueEvent(WindowEvent("ChallengeFinished", "Hide"));
    GUIUtils::ShowTournaments(true, false);
}

// --- friend suggestions --------------------------------------------------------------

const MessageTable* FacebookFriendItem::GetMessageTable() const {
    static const MessageTable table = MessageTable::Of<FacebookFriendItem>({
        MessageTable::Entry<FacebookFriendItem>("Challenge", &FacebookFriendItem::Challenge),
    });
    return &table;
}

void FacebookFriendItem::Load(const ComponentParams& params) {
    slots_.Load(params, {"icon", "nameText", "levelText", "uiItem", "bgSprite"});
}

// Keeps the friend's data for the later press and clears challenged_, the only place that does so.
void FacebookFriendItem::Init(std::int64_t playerId, const std::string& playerFbuid, const std::string& name,
                              int level) {
    userId = playerId;
    fbUid = playerFbuid;
    userName = name;
    userLevel = level;
    challenged_ = false;
    if (auto* icon = slots_.Get<PlayerIconScript>(gameObject(), "icon")) icon->Init(playerId, playerFbuid, "");
    slots_.Text(gameObject(), "nameText", name);
    slots_.Text(gameObject(), "levelText", Sprintf::s("%d", level));
}

void FacebookFriendItem::Challenge() {
    if (challenged_) return;  // a friend is challenged at most once per row
    // Set before the request goes out and not undone by the reply, so even a failed challenge
    // cannot be repeated from this row without a new Init.
    challenged_ = true;
    HubServer::Get().Send(ChallengeAction(userId, userName, Constants::CHALLENGE_TYPE_NORMAL, userLevel),
                          [](const ActionResponse& r) { GUIUtils::OnChallengeCallback(r); });
    slots_.Active(gameObject(), "icon", false);
    slots_.Sprite(gameObject(), "bgSprite", "button_disabled");
    // The disabled button and the grey background show what challenged_ already enforces; a scene
    // without this item still gets only one challenge per Init.
    if (auto* item = slots_.Get<UIItem>(gameObject(), "uiItem")) item->SetEnabled(false);
    GUIUtils::ShowPushNotificationsPopup(EnableNotificationsWindow::TYPE_CHALLENGE);
}

}  // namespace mz
