/*
 * Runs two looping queues side by side on one icon, a pulse of its scale and a wiggle of its
 * angle, after Stop has cleared earlier ones so that repeated calls do not stack.
 */
#include "gui/GiftIconAnimator.h"

#include "animation/vQueue.h"
#include "animation/vTween.h"
#include "animation/vTweenParams.h"

namespace mz {

using Ease = vEasing::EaseType;

void GiftIconAnimator::Stop(GameObject* giftIcon) {
    if (!giftIcon) return;
    vQueue::Stop(giftIcon);
    vTween::Stop(giftIcon);
}

void GiftIconAnimator::Animate(GameObject* giftIcon) {
    if (!giftIcon) return;
    Stop(giftIcon);
    vQueue* pulse = vQueue::AddQueue(giftIcon, true);
    pulse->AddTween(giftIcon, vTweenParams::BuildF(0.97f, 1.03f, 1, Ease::easeInOutSine, "vtuLocalScale"), 1);
    pulse->AddDelay(1);
    pulse->AddTween(giftIcon, vTweenParams::BuildF(1.03f, 0.97f, 1, Ease::easeInOutSine, "vtuLocalScale"), 1);
    pulse->AddDelay(1);

    vQueue* wiggle = vQueue::AddQueue(giftIcon, true);
    // This delay and the six turns (0.1 + 4 * 0.2 + 0.1 = 1 s) make a loop of 4 s, as long as the
    // pulse's four steps of 1 s, so the wiggle falls into the pulse's second pause.
    wiggle->AddDelay(3);
    struct Turn {
        float from, to, time;
        Ease ease;
    };
    // clang-format off
    const Turn turns[] = {
        {0, 2.5f, 0.1f, Ease::easeOutSine},
        {5, -2.5f, 0.2f, Ease::easeInOutSine},
        {-2.5f, 5, 0.2f, Ease::easeOutSine},
        {5, -5, 0.2f, Ease::easeInOutSine},
        {-5, 2.5f, 0.2f, Ease::easeOutSine},
        {2.5f, 0, 0.1f, Ease::easeOutSine},
    };
    // clang-format on
    for (const Turn& t : turns)
        wiggle->AddTween(giftIcon, vTweenParams::BuildF(t.from, t.to, t.time, t.ease, "vtuLocalRotationZ"), t.time);
}

}  // namespace mz
