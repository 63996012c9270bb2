/*
 * Credits a reward to the player and shows it as an item with an amount. ShowReward is the full
 * path: InitReward builds the item at scale zero, AddReward changes the balance, and an animation
 * then brings the item up. Hide stops the animation and removes the item. It belongs between two
 * rewards, since InitReward adds a new child without clearing earlier ones.
 */
#include "windows/RewardContScript.h"

#include <algorithm>

#include "animation/vEasing.h"
#include "animation/vQueue.h"
#include "animation/vTween.h"
#include "animation/vTweenParams.h"
#include "data/Constants.h"
#include "data/Counts.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "engine/ComponentRegistry.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/toolkit/ScenePaths.h"
#include "engine/toolkit/SpriteBase.h"
#include "foundation/Sprintf.h"
#include "foundation/ThreadsafeTimer.h"
#include "foundation/ValueUpdateEvent.h"
#include "windows/WindowKit.h"

namespace mz {
namespace {
using Ease = vEasing::EaseType;
}  // namespace

void RewardContScript::Load(const ComponentParams& params) {
    paths_[0] = params.String("rewardCont");
    paths_[1] = params.String("rewardParent");
    paths_[2] = params.String("rewardAmountCont");
    paths_[3] = params.String("rewardAmountText");
}

void RewardContScript::Awake() {
    SafeEventListener::Awake();
    ScenePaths::BindPath(rewardCont, gameObject(), paths_[0]);
    ScenePaths::BindPath(rewardParent, gameObject(), paths_[1]);
    ScenePaths::BindPath(rewardAmountCont, gameObject(), paths_[2]);
    ScenePaths::BindPath(rewardAmountText, gameObject(), paths_[3]);
}

// Changes the player's holdings only and touches none of the scene objects, so it works without a
// bound container. rewardParam is an amount for coins, gems and lives, but the power-up's id for
// power-ups.
void RewardContScript::AddReward(int rewardType, int rewardParam) {
    GameManager& gm = GameManager::Instance();
    switch (rewardType) {
        case Constants::REWARD_COINS:
            gm.SetCoins(Counts::Add(gm.Coins(), rewardParam));
            WindowKit::PlaySound("gui_coins");
            WindowKit::QueueValueUpdate(ValueUpdateEvent::COINS, true);
            break;
        case Constants::REWARD_GEMS:
            gm.SetGems(Counts::Add(gm.Gems(), rewardParam));
            WindowKit::PlaySound("gui_coins");
            WindowKit::QueueValueUpdate(ValueUpdateEvent::GEMS, true);
            break;
        // With 3 lives of 5 and a reward of 4, min(7, 5) sets 5. The value update is queued even
        // when nothing changed.
        case Constants::REWARD_LIVES:
            // Up to the most lives the player may hold, in one change however many.
            if (rewardParam > 0 && gm.Lives() < gm.MaxLives())
                gm.SetLives(std::min(Counts::Add(gm.Lives(), rewardParam), gm.MaxLives()));
            WindowKit::QueueValueUpdate(ValueUpdateEvent::LIVES, true);
            break;
        case Constants::REWARD_POWERUPS:
            // An id without a known power-up grants nothing. One unit is added to a copy of the
            // stock, which counts only once UpdatePowerup hands it back.
            if (GameUtils::GetPowerup(rewardParam)) {
                PowerupData stock = gm.GetPowerup(rewardParam);
                ++stock.amount;
                gm.UpdatePowerup(stock);
            }
            break;
        default:
            break;  // time goes to a running game through the out-of-time window
    }
}

// Builds the display without crediting anything. The container is at scale 1 while the item is
// attached and its transform reset; finalScale is applied last.
void RewardContScript::InitReward(int rewardType, int rewardParam, float finalScale) {
    if (!rewardCont) return;
    rewardCont->SetActive(true);
    rewardCont->transform().SetLocalScale(Vector3(1.0f));
    std::string item, amount;
    switch (rewardType) {
        case Constants::REWARD_COINS:
            item = "RewardItemCoins";
            amount = Sprintf::s("%d", rewardParam);
            break;
        case Constants::REWARD_GEMS:
            item = "RewardItemGems";
            amount = Sprintf::s("%d", rewardParam);
            break;
        case Constants::REWARD_LIVES:
            item = "RewardItemLives";
            amount = Sprintf::s("+%d", rewardParam);
            break;
        case Constants::REWARD_TIME:
            item = "RewardItemTime";
            amount = Sprintf::s("+%d", rewardParam);
            break;
        case Constants::REWARD_POWERUPS:
            // A power-up leaves the amount empty, which hides the amount container below.
            item = "RewardItemPowerup";
            break;
        default:
            break;
    }
    WindowKit::SetText(rewardAmountText, amount);
    WindowKit::SetActive(rewardAmountCont, !amount.empty());
    if (!item.empty() && rewardParent) {
        // If the template cannot be loaded, the amount still shows, just without an item.
        if (std::shared_ptr<const Template> tmpl = Template::Load(item)) {
            GameObject* made = gameObject().world().Instantiate(*tmpl, rewardParent.Get());
            if (made) {
                made->transform().SetLocalScale(Vector3(1.0f));
                made->transform().SetLocalPosition(Vector3(0.0f));
                made->transform().SetLocalRotation(QuaternionIdentity());
                if (rewardType == Constants::REWARD_POWERUPS) {
                    auto sprites = made->GetComponentsInChildren<SpriteBase>(true);
                    // The first sprite found takes its image from the id: 3 gives "powerup3".
                    if (!sprites.empty()) sprites.front()->SetSprite("powerup" + std::to_string(rewardParam));
                }
            }
        }
    }
    rewardCont->transform().SetLocalScale(Vector3(finalScale));
}

void RewardContScript::ShowReward(int rewardType, int rewardParam, bool oneTimeAnimate) {
    WindowKit::PlaySound("got_reward");
    InitReward(rewardType, rewardParam, 0);
    AddReward(rewardType, rewardParam);
    // The reward is already credited here, so a missing container costs only the animation.
    if (!rewardCont) return;
    GameObject* cont = rewardCont.Get();
    if (oneTimeAnimate) {
        // The pop-up grows from 0 to 1.1, swings to 1 and back to 1.1, then shrinks to 0, with 2 s
        // of tweens in all. The container stays active at scale zero until Hide.
        vQueue* q = vQueue::AddQueue(cont, false);
        q->AddTween(cont, vTweenParams::BuildF(0, 1.1f, 0.4f, Ease::easeOutBounce5Small, "vtuLocalScale"), 0.4f);
        q->AddTween(cont, vTweenParams::BuildF(1.1f, 1, 0.6f, Ease::easeInOutSine, "vtuLocalScale"), 0.6f);
        q->AddTween(cont, vTweenParams::BuildF(1, 1.1f, 0.6f, Ease::easeInOutSine, "vtuLocalScale"), 0.6f);
        q->AddTween(cont, vTweenParams::BuildF(1.1f, 0, 0.4f, Ease::easeInOutSine, "vtuLocalScale"), 0);
    } else {
        vTween::AddTween(cont, vTweenParams::BuildF(0, 1.05f, 0.4f, Ease::easeOutBounce5Small, "vtuLocalScale"));
        Ref<GameObject> target(cont);
        // The delay equals the 0.4 s of the first tween, so the pulse takes over at 1.05, where
        // that tween ends.
        ThreadsafeTimer::Instance()->Later(
            0.4f, ThreadsafeTimer::Callback::Of(this, [target] {
                // Hide may have run during the delay. Without this test the pulse would start on a
                // container that is gone or inactive.
                if (!target || !target->activeSelf()) return;
                vQueue* q = vQueue::AddQueue(target.Get(), true);
                q->AddTween(target.Get(), vTweenParams::BuildF(1.05f, 0.95f, 1, Ease::easeInOutSine, "vtuLocalScale"),
                            1);
                q->AddTween(target.Get(), vTweenParams::BuildF(0.95f, 1.05f, 1, Ease::easeInOutSine, "vtuLocalScale"),
                            1);
            }));
    }
}

void RewardContScript::Hide() {
    if (rewardCont) {
        // Both the queue and a single tween are stopped, because ShowReward uses one or the other
        // depending on its mode and timing.
        vQueue::Stop(rewardCont.Get());
        vTween::Stop(rewardCont.Get());
        rewardCont->SetActive(false);
    }
    if (rewardParent) {
        for (const auto& child : rewardParent->children()) gameObject().world().Destroy(child.get());
    }
}

}  // namespace mz
