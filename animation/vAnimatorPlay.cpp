#include "animation/vAnimatorPlay.h"

#include "animation/vAnimator.h"
#include "engine/CloneMap.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/toolkit/UIBinding.h"

namespace mz {

void vAnimatorPlay::Load(const ComponentParams& params) {
    vAnimatorCompanion::Load(params);
    animationName = params.String("animationName", animationName);
    random = params.Bool("random", random);
    repeat = params.Bool("repeat", repeat);
}

void vAnimatorPlay::Play() {
    if (vAnimator* a = animator.Get()) a->Play(animationName, 0, random);
}

void vAnimatorPlay::Play(const std::string& animName, bool randomStart, bool repeatIt) {
    vAnimator* a = animator.Get();
    if (!a || animName == animationName) return;
    animationName = animName;
    random = randomStart;
    repeat = repeatIt;
    a->Play(animName, 0, randomStart);
}

void vAnimatorPlay::Start() {
    Play();
}

void vAnimatorPlay::Update() {
    vAnimator* a = animator.Get();
    // The entry waits in the queue while the current run plays, so the animation
    // repeats back to back from its start.
    if (a && isVisible && repeat && a->QueueSize() == 0) a->PlayQueued(animationName, 0, false);
}

}  // namespace mz
