/*
 * Finds its sprite in Awake and, in Start, queues three colour tweens on it, after which the queue
 * runs without further calls from here.
 */
#include "board/PotionColorAnimator.h"

#include "animation/vQueue.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/toolkit/SpriteBase.h"

namespace mz {

void PotionColorAnimator::Load(const ComponentParams& params) {
    paths_.Read(params, {"sprite"});
}

void PotionColorAnimator::Awake() {
    // Without a path, the sprite on this object.
    if (paths_.Has("sprite"))
        paths_.Bind(gameObject(), "sprite", sprite);
    else
        sprite = gameObject().GetComponent<SpriteBase>();
}

void PotionColorAnimator::Start() {
    SpriteBase* s = sprite.Get();
    if (!s) return;
    GameObject* target = &s->gameObject();
    const Color red(1, 0, 0, 1), yellow(1, 1, 0, 1), blue(0, 0, 1, 1);
    using Ease = vEasing::EaseType;
    // The queue belongs to this object even when the sprite sits on another one. It repeats, and
    // the last tween ends on the red the first begins with, so the colour doesn't jump at the
    // seam.
    vQueue* q = vQueue::AddQueue(&gameObject(), true);
    q->AddTween(target, vTweenParams::BuildC(red, yellow, 0.5f, Ease::linear, "vtuSpriteColor"), 0.5f);
    q->AddTween(target, vTweenParams::BuildC(yellow, blue, 0.5f, Ease::linear, "vtuSpriteColor"), 0.5f);
    q->AddTween(target, vTweenParams::BuildC(blue, red, 0.5f, Ease::linear, "vtuSpriteColor"), 0.5f);
}

}  // namespace mz
