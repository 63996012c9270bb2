#include "windows/TournamentItem.h"

#include "animation/vQueue.h"
#include "animation/vTween.h"
#include "animation/vTweenParams.h"
#include "data/Constants.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "engine/ComponentRegistry.h"
#include "engine/Message.h"
#include "engine/toolkit/ParticleSystem.h"
#include "engine/toolkit/SpriteBase.h"
#include "foundation/Sprintf.h"
#include "foundation/T.h"
#include "foundation/Utils.h"
#include "gui/EnableNotificationsWindow.h"
#include "gui/GUIUtils.h"
#include "gui/PlaceBadgeScript.h"
#include "gui/PlayerIconScript.h"
#include "windows/HubServer.h"

namespace mz {

using Ease = vEasing::EaseType;

void TournamentItem::Load(const ComponentParams& params) {
    slots_.Load(params, {"background", "bgHighlight", "placeSprite", "placeText", "playerIcon", "playerLevel",
                         "playerName", "playerScore", "rewardCont", "rewardLabel", "rewardText", "arrowUpCont",
                         "arrowUpText", "challengeText", "challengeButton", "effectParticleSystem"});
}

const MessageTable* TournamentItem::GetMessageTable() const {
    static const MessageTable table = MessageTable::Of<TournamentItem>({
        MessageTable::Entry<TournamentItem>("Challenge", &TournamentItem::Challenge),
    });
    return &table;
}

void TournamentItem::Init(std::int64_t playerId, const std::string& playerFbuid, const std::string& name, int level,
                          int score, int place, int rewardCoins, int diffPos, int maxPlace, int index) {
    GameObject& me = gameObject();
    GameManager& gm = GameManager::Instance();
    userId = playerId;
    userFbuid = playerFbuid;
    userName = name;
    userLevel = level;
    diffPosition = diffPos;
    if (GameObject* arrow = ArrowCont()) originalArrowPosition = arrow->transform().localPosition();

    slots_.Text(me, "challengeText", T::_("Challenge"));
    if (auto* badge = slots_.Get<PlaceBadgeScript>(me, "placeSprite")) badge->Init(place - 1, maxPlace);
    const bool own = playerId == gm.UserId();
    slots_.Sprite(me, "background", own ? "item_player" : (index % 2 != 0 ? "item_odd" : "item_even"));
    slots_.Text(me, "placeText", Sprintf::s("%d", place));
    slots_.Text(me, "playerLevel", Sprintf::s("%d", level));
    if (auto* icon = slots_.Get<PlayerIconScript>(me, "playerIcon")) icon->Init(playerId, playerFbuid, "");
    slots_.Text(me, "playerName", GameUtils::GetPlayerName(playerId, name));
    slots_.Text(me, "playerScore", T::FormatNumber(score));

    if (own && place != 1 && rewardCoins >= 1) {
        slots_.Active(me, "challengeButton", false);
        slots_.Active(me, "rewardCont", true);
        slots_.Text(me, "rewardLabel", T::_("Reward:"));
        slots_.Text(me, "rewardText", Sprintf::s("%d", rewardCoins));
    } else {
        slots_.Active(me, "rewardCont", false);
        const bool canChallenge =
            !own && gm.CanSendChallengeToId(playerId) && level >= Constants::CHALLENGES_FROM_LEVEL &&
            gm.Level() >= Constants::CHALLENGES_FROM_LEVEL &&
            static_cast<int>(gm.GetActiveChallenges().size()) < Constants::SEND_CHALLENGE_MAX_ACTIVE_CHALLENGES_DIRECT;
        slots_.Active(me, "challengeButton", canChallenge);
    }

    if (own && diffPos >= 1) {
        slots_.Active(me, "arrowUpCont", true);
        slots_.Text(me, "arrowUpText", Sprintf::s("%+d", diffPos));
        InitGlow();
        AnimateArrow();
    } else {
        if (auto* h = slots_.Get<SpriteBase>(me, "bgHighlight")) h->SetEnabledWithColliders(false);
        slots_.Active(me, "arrowUpCont", false);
    }
}

void TournamentItem::InitGlow() {
    GameObject* bg = slots_.Object(gameObject(), "background");
    GameObject* hl = slots_.Object(gameObject(), "bgHighlight");
    if (auto* h = hl ? hl->GetComponent<SpriteBase>() : nullptr) h->SetEnabledWithColliders(true);
    if (bg) bg->transform().SetLocalPosition(Vector3(0, 0, -20));
    if (hl) hl->transform().SetLocalPosition(Vector3(0, 0, -10));
    for (GameObject* o : {bg, hl}) {
        if (!o) continue;
        vQueue* q = vQueue::AddQueue(&gameObject(), true);
        q->AddTween(o, vTweenParams::BuildF(1, 0.5f, 1, Ease::easeInOutSine, "vtuSpriteAlpha"), 1);
        q->AddDelay(1);
        q->AddTween(o, vTweenParams::BuildF(0.5f, 1, 1, Ease::easeInOutSine, "vtuSpriteAlpha"), 1);
        q->AddDelay(1);
    }
}

void TournamentItem::DisableGlow() {
    vQueue::Stop(&gameObject());
    GameObject* bg = slots_.Object(gameObject(), "background");
    GameObject* hl = slots_.Object(gameObject(), "bgHighlight");
    if (bg) vTween::Stop(bg);
    if (hl) vTween::Stop(hl);
    if (auto* h = hl ? hl->GetComponent<SpriteBase>() : nullptr) h->SetEnabledWithColliders(false);
    if (auto* b = bg ? bg->GetComponent<SpriteBase>() : nullptr) b->SetAlpha(1);
}

void TournamentItem::AnimateArrow() {
    GameObject* arrow = ArrowCont();
    if (!arrow) return;
    const Vector3 rest = originalArrowPosition, offset(0, 10, 0);
    vQueue* q = vQueue::AddQueue(arrow, false);
    q->AddTween(arrow, vTweenParams::Build3(rest, rest + offset, 0.5f, Ease::easeInOutSine, "vtuLocalPosition"), 0.5f);
    Ref<GameObject> keep(arrow);
    q->AddFunction([keep, rest, offset]() {
        if (!keep) return;
        vQueue* bob = vQueue::AddQueue(keep.Get(), true);
        bob->AddTween(keep.Get(),
                      vTweenParams::Build3(rest + offset, rest - offset, 1, Ease::easeInOutSine, "vtuLocalPosition"),
                      1);
        bob->AddDelay(1);
        bob->AddTween(keep.Get(),
                      vTweenParams::Build3(rest - offset, rest + offset, 1, Ease::easeInOutSine, "vtuLocalPosition"),
                      1);
        bob->AddDelay(1);
    });
}

void TournamentItem::DisableArrowAnim() {
    GameObject* arrow = ArrowCont();
    if (!arrow) return;
    vQueue::Stop(arrow);
    vTween::Stop(arrow);
    arrow->transform().SetLocalPosition(originalArrowPosition);
}

void TournamentItem::PlayEffect() {
    if (auto* ps = slots_.Get<ParticleSystem>(gameObject(), "effectParticleSystem")) ps->Play();
}

void TournamentItem::Challenge() {
    GameObject* button = slots_.Object(gameObject(), "challengeButton");
    // The button is the row's only way in: a second tap (or one on a hidden button)
    // would send a second challenge.
    if (!button || !button->activeSelf() || !IsWindowShown("Tournaments")) return;
    HubServer::Get().Send(ChallengeAction(userId, userName, Constants::CHALLENGE_TYPE_NORMAL, userLevel),
                          [](const ActionResponse& r) { GUIUtils::OnChallengeCallback(r); });
    GUIUtils::SendChallenge(userId, userFbuid, userName, userLevel, Constants::CHALLENGE_TYPE_SENT);
    button->SetActive(false);
    GUIUtils::ShowPushNotificationsPopup(EnableNotificationsWindow::TYPE_CHALLENGE);
}

void TournamentItemMore::Load(const ComponentParams& params) {
    slots_.Load(params, {"amountText"});
}

void TournamentItemMore::Init(int amount) {
    slots_.Text(gameObject(), "amountText", "-- " + Sprintf::s(T::_("%s more"), T::FormatNumber(amount)) + " --");
}

}  // namespace mz
