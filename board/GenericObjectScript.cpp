/*
 * Plays the animations of one board object and keeps a small state beside them. InitState, Drop,
 * Hit and CustomAnimation build an animation name from prefix and a suffix, start it and set
 * state, which decides whether a later Drop or an unforced InitState does anything. Both
 * references are optional: without an animator the state still changes, and without a marker
 * Select and Deselect show nothing.
 */
#include "board/GenericObjectScript.h"

#include "animation/vAnimator.h"
#include "engine/CloneMap.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/toolkit/SpriteBase.h"
#include "foundation/Utils.h"

namespace mz {

std::string_view GenericObjectScript::AnimName(AnimState s) {
    switch (s) {
        case AnimState::Default:
            return "Default";
        case AnimState::Fall:
            return "Fall";
        case AnimState::Drop:
            return "Drop";
        case AnimState::Move:
            return "Move";
        case AnimState::Matched:
            return "Matched";
        case AnimState::Custom:
            return "Custom";
    }
    return "Default";
}

void GenericObjectScript::Load(const ComponentParams& params) {
    MainObjectScript::Load(params);
    prefix = params.String("prefix", prefix);
}

void GenericObjectScript::RemapReferences(const CloneMap& map) {
    MainObjectScript::RemapReferences(map);
    animator = map.Map(animator);
    selectedSprite = map.Map(selectedSprite);
}

void GenericObjectScript::ResolveReferences() {
    ResolveAnimatorAndMarker(animator, selectedSprite);
}

void GenericObjectScript::Awake() {
    MainObjectScript::Awake();
    ResolveReferences();
}

void GenericObjectScript::Start() {
    if (SpriteBase* marker = selectedSprite.Get()) {
        Transform& t = marker->transform();
        const Vector3 p = t.localPosition();
        t.SetLocalPosition({p.x, p.y, 1000.0f});
    }
}

// Draws a new wait, 3 to 5 seconds by default; this class sets timeToNextIdle but does not count
// it down.
void GenericObjectScript::NewIdleCountdown() {
    timeToNextIdle = Utils::GetRandomFloat(IDLE_TIME_FROM, IDLE_TIME_TO);
}

void GenericObjectScript::SetPrefix(std::string newPrefix) {
    Utils::DebugLog("Setting prefix: %s", newPrefix);
    prefix = std::move(newPrefix);
    // Counts which of Idle1 to Idle4 exist under the new prefix: Idle1 and Idle3 alone give 2, and
    // a missing animator leaves 0.
    NUM_IDLE = 0;
    if (vAnimator* a = animator.Get())
        for (int i = 1; i <= 4; ++i)
            if (a->Contains(prefix + "Idle" + std::to_string(i))) ++NUM_IDLE;
}

void GenericObjectScript::Select() {
    Utils::DebugLog("GenericSelect");
    if (SpriteBase* marker = selectedSprite.Get()) Utils::ObjectActive(&marker->gameObject(), true);
}

void GenericObjectScript::Deselect() {
    if (SpriteBase* marker = selectedSprite.Get()) Utils::ObjectActive(&marker->gameObject(), false);
}

void GenericObjectScript::Drop() {
    // Only a falling object lands. The state is Default at once, not AnimState::Drop, so a second
    // call does nothing.
    if (state != AnimState::Fall) return;
    if (vAnimator* a = animator.Get()) {
        a->Play(prefix + "Drop");
        a->PlayQueued(prefix + "Default", 0, true);
    }
    state = AnimState::Default;
    NewIdleCountdown();
}

void GenericObjectScript::InitState(AnimState newState, bool force) {
    if (newState == state && !force) return;
    state = newState;
    // A fall shows the Default animation while state holds Fall, which is what lets a later Drop
    // through.
    const std::string_view name = newState == AnimState::Fall ? "Default" : AnimName(newState);
    if (vAnimator* a = animator.Get()) a->Play(prefix + std::string(name), crossfadeNormal);
    NewIdleCountdown();
}

void GenericObjectScript::CustomAnimation(const std::string& name, bool defaultAfter) {
    state = AnimState::Custom;
    vAnimator* a = animator.Get();
    if (!a) return;
    a->Play(prefix + name);
    if (defaultAfter) {
        // The callback runs later, so it holds a Ref and checks it instead of using this directly.
        // Forcing plays Default even when state is already Default.
        Ref<GenericObjectScript> self(this);
        a->QueueCallback([self] {
            if (GenericObjectScript* s = self.Get()) s->InitState(AnimState::Default, true);
        });
    }
}

void GenericObjectScript::CustomEnd() {
    InitState(AnimState::Default, false);
}

void GenericObjectScript::Hit() {
    if (vAnimator* a = animator.Get()) {
        a->Play(prefix + "Hit");
        a->PlayQueued(prefix + "Default", 0.3f, true);
    }
    // A hit during a fall ends the fall too, so a Drop that follows is ignored.
    state = AnimState::Default;
    NewIdleCountdown();
}

void GenericObjectScript::Static() {
    if (vAnimator* a = animator.Get()) {
        a->Sample();
        a->Pause();
    }
}

void GenericObjectScript::SetAlpha(float alpha) {
    if (vAnimator* a = animator.Get()) a->SetAlpha(alpha);
}

}  // namespace mz
