/*
 * Grants a prize to the player's stock and shows it as a pooled item with an amount text. One
 * parameter serves both halves: it is an amount for coins, gems, lives and time, and an id for
 * power-ups. The component reads its paths in Load, binds them in Awake, fills the container in
 * InitReward, and adds sound, grant and animation in ShowReward. Hide ends the animation and
 * empties the container, which the next InitReward activates again.
 */
#include "windows/HubRewards.h"

#include "animation/vQueue.h"
#include "animation/vTween.h"
#include "animation/vTweenParams.h"
#include "data/Constants.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "engine/ComponentRegistry.h"
#include "engine/toolkit/Sprite.h"
#include "foundation/AudioMgr.h"
#include "foundation/EventManager.h"
#include "foundation/ObjectPool.h"
#include "foundation/Sprintf.h"
#include "foundation/ThreadsafeTimer.h"
#include "foundation/Utils.h"
#include "foundation/ValueUpdateEvent.h"
#include "gui/SceneRefs.h"

namespace mz {

using Ease = vEasing::EaseType;

// Each call grants anew. ShowReward already calls this, so a caller that shows a prize that way
// must not grant it as well.
void HubRewards::AddReward(int rewardType, int rewardParam) {
    GameManager& gm = GameManager::Instance();
    switch (rewardType) {
        case Constants::REWARD_COINS:
            gm.SetCoins(gm.Coins() + rewardParam);
            if (AudioMgr* a = AudioMgr::Instance()) a->PlaySound("gui_coins");
            EventManager::Instance()->QueueEvent(ValueUpdateEvent(ValueUpdateEvent::COINS, true));
            break;
        case Constants::REWARD_GEMS:
            gm.SetGems(gm.Gems() + rewardParam);
            if (AudioMgr* a = AudioMgr::Instance()) a->PlaySound("gui_coins");
            EventManager::Instance()->QueueEvent(ValueUpdateEvent(ValueUpdateEvent::GEMS, true));
            break;
        case Constants::REWARD_LIVES:
            // Counting up one life at a time stops at the maximum without cutting a stock that is
            // already above it. With 4 of 5 lives and a parameter of 3, the first pass adds one
            // and the other two do nothing.
            for (int i = 0; i < rewardParam; ++i)
                if (gm.Lives() < gm.MaxLives()) gm.SetLives(gm.Lives() + 1);
            EventManager::Instance()->QueueEvent(ValueUpdateEvent(ValueUpdateEvent::LIVES, true));
            break;
        case Constants::REWARD_POWERUPS:
            // The id is looked up in the game's data first, so an unknown one leaves the stock
            // untouched. The amount is raised in a local record and takes effect through
            // UpdatePowerup.
            if (GameUtils::GetPowerup(rewardParam)) {
                PowerupData stock = gm.GetPowerup(rewardParam);
                stock.amount += 1;
                gm.UpdatePowerup(stock);
            }
            break;
        default:
            break;
    }
}

// Time has a look here although AddReward grants nothing for it. A power-up's parameter is an id,
// not a quantity, so it gets no amount.
HubRewards::Look HubRewards::LookOf(int rewardType, int rewardParam) {
    switch (rewardType) {
        case Constants::REWARD_COINS:
            return {"RewardItemCoins", Sprintf::s("%d", rewardParam), true};
        case Constants::REWARD_GEMS:
            return {"RewardItemGems", Sprintf::s("%d", rewardParam), true};
        case Constants::REWARD_LIVES:
            return {"RewardItemLives", Sprintf::s("+%d", rewardParam), true};
        case Constants::REWARD_TIME:
            return {"RewardItemTime", Sprintf::s("+%d", rewardParam), true};
        case Constants::REWARD_POWERUPS:
            return {"RewardItemPowerup", "", false};
        default:
            return {};
    }
}

void HubRewardCont::Load(const ComponentParams& params) {
    contPath_ = params.String("rewardCont");
    parentPath_ = params.String("rewardParent");
    amountContPath_ = params.String("rewardAmountCont");
    amountTextPath_ = params.String("rewardAmountText");
}

// The paths must have been read by Load before this runs, as the binding uses them here.
void HubRewardCont::Awake() {
    SafeEventListener::Awake();
    SceneRefs::Bind(rewardCont, gameObject(), contPath_);
    SceneRefs::Bind(rewardParent, gameObject(), parentPath_);
    SceneRefs::Bind(rewardAmountCont, gameObject(), amountContPath_);
    SceneRefs::Bind(rewardAmountText, gameObject(), amountTextPath_);
}

// The container is filled at scale 1 and takes its final scale last. ShowReward passes 0, so the
// prize stays invisible until its pop-in starts growing it.
void HubRewardCont::InitReward(int rewardType, int rewardParam, float finalScale) {
    if (rewardCont) {
        rewardCont->SetActive(true);
        rewardCont->transform().SetLocalScale(Vector3(1, 1, 1));
    }
    // The previous prize goes first, otherwise a second call would stack two items under the
    // parent.
    if (rewardParent) Utils::DestroyChildren(rewardParent.Get(), true);
    const HubRewards::Look look = HubRewards::LookOf(rewardType, rewardParam);
    // An unknown kind has no template name: the pool isn't asked, the parent stays empty and the
    // amount container is hidden below.
    GameObject* item = look.templateName.empty() ? nullptr : ObjectPool::Instance()->GetObject(look.templateName);
    if (item && rewardType == Constants::REWARD_POWERUPS) {
        if (auto* s = item->GetComponentInChildren<Sprite>(true)) s->SetSprite(Sprintf::s("powerup%d", rewardParam));
    }
    if (rewardAmountText && look.hasAmount) rewardAmountText->SetText(look.amount);
    if (rewardAmountCont) rewardAmountCont->SetActive(look.hasAmount);
    if (item && rewardParent) {
        // The item takes a neutral pose under its new parent, whatever pose it came out of the
        // pool with.
        item->SetParent(rewardParent.Get(), false);
        item->transform().SetLocalScale(Vector3(1, 1, 1));
        item->transform().SetLocalPosition(Vector3(0, 0, 0));
        item->transform().SetLocalRotation(QuaternionIdentity());
    }
    if (rewardCont) rewardCont->transform().SetLocalScale(Vector3(finalScale, finalScale, 1));
}

void HubRewardCont::ShowReward(int rewardType, int rewardParam, bool oneTimeAnimate) {
    if (AudioMgr* a = AudioMgr::Instance()) a->PlaySound("got_reward");
    InitReward(rewardType, rewardParam, 0);
    // The grant comes before the container check, so the player gets the prize even when there is
    // nothing to animate.
    HubRewards::AddReward(rewardType, rewardParam);
    GameObject* cont = rewardCont.Get();
    if (!cont) return;
    // Both are stopped because a leftover animation would go on writing the same scale as the new
    // one.
    vQueue::Stop(cont);
    vTween::Stop(cont);
    if (oneTimeAnimate) {
        // The waits add up to 0.4 + 0.6 + 0.6 + 0.4 = 2 s. The container ends at scale 0 but still
        // active, until Hide switches it off.
        vQueue* q = vQueue::AddQueue(cont, false);
        q->AddTween(cont, vTweenParams::BuildF(0, 1.1f, 0.4f, Ease::easeOutBounce5Small, "vtuLocalScale"), 0.4f);
        q->AddTween(cont, vTweenParams::BuildF(1.1f, 1, 0.6f, Ease::easeInOutSine, "vtuLocalScale"), 0.6f);
        q->AddTween(cont, vTweenParams::BuildF(1, 1.1f, 0.6f, Ease::easeInOutSine, "vtuLocalScale"), 0.6f);
        q->AddTween(cont, vTweenParams::BuildF(1.1f, 0, 0.4f, Ease::easeInOutSine, "vtuLocalScale"), 0.4f);
        return;
    }
    vTween::AddTween(cont, vTweenParams::BuildF(0, 1.05f, 0.4f, Ease::easeOutBounce5Small, "vtuLocalScale"));
    Ref<GameObject> keep(cont);
    // The pulse waits for the 0.4 s pop-in and starts from its end scale, 1.05, so there is no
    // jump. If the container is gone or hidden by then, no pulse starts.
    ThreadsafeTimer::Instance()->Later(0.4f, [keep]() {
        if (!keep || !keep->activeSelf()) return;
        vQueue* q = vQueue::AddQueue(keep.Get(), true);
        q->AddTween(keep.Get(), vTweenParams::BuildF(1.05f, 0.95f, 1, Ease::easeInOutSine, "vtuLocalScale"), 1);
        // The extra second holds the scale at the end of each swing, which makes a full round 4 s.
        q->AddDelay(1);
        q->AddTween(keep.Get(), vTweenParams::BuildF(0.95f, 1.05f, 1, Ease::easeInOutSine, "vtuLocalScale"), 1);
        q->AddDelay(1);
    });
}

void HubRewardCont::Hide() {
    if (rewardCont) {
        vQueue::Stop(rewardCont.Get());
        vTween::Stop(rewardCont.Get());
    }
    if (rewardCont) rewardCont->SetActive(false);
    if (rewardParent) Utils::DestroyChildren(rewardParent.Get(), true);
}

}  // namespace mz
