/*
 * Drives a piece's animator from two values: the mode, which decides what may play, and the state,
 * which names the current animation. InitState is the general way to change state, while Drop,
 * Capture, Static and Freeze play their animations directly. Idle animations run from Update only
 * in normal mode and default state. The animator and marker references are resolved on waking and
 * again in onInit, and each use tolerates their absence.
 */
#include "board/MatchableScript.h"

#include "animation/vAnimator.h"
#include "engine/CloneMap.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/toolkit/SpriteBase.h"
#include "foundation/Utils.h"

namespace mz {

std::string_view MatchableScript::AnimName(AnimState s) {
    switch (s) {
        case AnimState::Default:
            return "Default";
        case AnimState::Fall:
            return "Fall";
        case AnimState::Drop:
            return "Drop";
        case AnimState::Selected:
            return "Selected";
        case AnimState::Captured:
            return "Captured";
        case AnimState::Matched:
            return "Matched";
    }
    // Reached only by a value outside the enum.
    return "Default";
}

void MatchableScript::Load(const ComponentParams& params) {
    MainObjectScript::Load(params);
    selectedSpriteName = params.String("selectedSpriteName", selectedSpriteName);
}

void MatchableScript::RemapReferences(const CloneMap& map) {
    MainObjectScript::RemapReferences(map);
    // A clone must drive its own animator and marker, so both references are mapped to the copied
    // objects.
    animator = map.Map(animator);
    selectedSprite = map.Map(selectedSprite);
}

void MatchableScript::ResolveReferences() {
    ResolveAnimatorAndMarker(animator, selectedSprite);
}

void MatchableScript::Awake() {
    MainObjectScript::Awake();
    ResolveReferences();
}

void MatchableScript::onInit() {
    // The board drives the view before its own Start has run.
    ResolveReferences();
    if (vAnimator* a = animator.Get()) a->Init();
}

void MatchableScript::Start() {
    if (SpriteBase* marker = selectedSprite.Get()) {
        Transform& t = marker->transform();
        const Vector3 p = t.localPosition();
        t.SetLocalPosition({p.x, p.y, 1000.0f});
        if (!selectedSpriteName.empty()) marker->SetSprite(selectedSpriteName);
        Utils::ObjectActive(&marker->gameObject(), false);
    }
    // The board may already have set another mode or state before this runs; the default animation
    // must not replace what that call started.
    if (mode == Mode::Normal && state == AnimState::Default) {
        if (vAnimator* a = animator.Get()) a->Play("Default", 0, true);
        NewIdleCountdown();
    }
}

void MatchableScript::NewIdleCountdown() {
    timeToNextIdle = Utils::GetRandomFloat(IDLE_TIME_FROM, IDLE_TIME_TO);
}

void MatchableScript::Update() {
    // Outside this mode and state the countdown stands still; it does not run on in the
    // background.
    if (mode == Mode::Normal && state == AnimState::Default) {
        timeToNextIdle -= Time::deltaTime();
        if (timeToNextIdle < 0) {
            if (vAnimator* a = animator.Get()) {
                a->Play("Idle" + std::to_string(Utils::GetRandomInt(1, NUM_IDLE + 1)), 0, false);
                // Both branches draw a new time; otherwise the countdown would stay below 0 and
                // fire again on the next frame.
                NewIdleCountdown();
                a->PlayQueued("Default", crossfadeIdle, false);
            } else {
                NewIdleCountdown();
            }
        }
    }
    // Outside the idle condition on purpose of the countdown it runs: a scheduled removal must
    // proceed in every mode and state.
    onUpdate();
}

void MatchableScript::Select() {
    if (SpriteBase* marker = selectedSprite.Get()) Utils::ObjectActive(&marker->gameObject(), true);
}

void MatchableScript::Deselect() {
    if (SpriteBase* marker = selectedSprite.Get()) Utils::ObjectActive(&marker->gameObject(), false);
}

void MatchableScript::Drop() {
    // Only a falling piece can land. Both branches below leave Fall, so a second call does
    // nothing.
    if (state != AnimState::Fall) return;
    vAnimator* a = animator.Get();
    if (mode == Mode::Normal) {
        if (a) {
            a->Play("Drop");
            a->PlayQueued("Default", 0, true);
        }
        // The state is Default at once, while the landing animation still plays and "Default"
        // waits in the queue. The new countdown keeps an idle animation from cutting in straight
        // away.
        state = AnimState::Default;
        NewIdleCountdown();
    } else if (mode == Mode::Oil) {
        if (a) {
            a->Play("OilDrop");
            a->PlayQueued("OilDefault", 0, true);
        }
        state = AnimState::Default;
    }
}

void MatchableScript::InitState(AnimState newState, bool force) {
    // Frozen and captured views refuse even a forced change; the mode has to be changed first.
    if (mode == Mode::Frozen || mode == Mode::Captured) return;
    // A repeated state does not restart its animation unless forced.
    if (newState == state && !force) return;
    state = newState;
    vAnimator* a = animator.Get();
    if (mode == Mode::Oil) {
        // Fall plays "OilFall" here, for example. Oil has no crossfade and no idle countdown.
        if (a) a->Play("Oil" + std::string(AnimName(newState)));
        return;
    }
    // Default and Selected blend in over 0.1; the other states cut in at once.
    const float crossfade = newState == AnimState::Default || newState == AnimState::Selected ? 0.1f : 0.0f;
    if (a) a->Play(AnimName(newState), crossfade);
    NewIdleCountdown();
}

void MatchableScript::SetAlpha(float alpha) {
    if (vAnimator* a = animator.Get()) a->SetAlpha(alpha);
}

void MatchableScript::Capture() {
    mode = Mode::Captured;
    // The state reads Default although "Fall" plays. From here the mode, not the state, keeps idle
    // animations and InitState away.
    state = AnimState::Default;
    if (vAnimator* a = animator.Get()) a->Play("Fall", 0, true);
}

void MatchableScript::Static() {
    mode = Mode::Frozen;
    state = AnimState::Default;
    if (vAnimator* a = animator.Get()) {
        a->Play("Default", 0, true);
        // Progress is set and sampled before the stop, so that the first pose of "Default" is
        // applied and then held.
        a->SetProgress(0);
        a->Sample();
        a->Stop();
    }
}

void MatchableScript::Freeze() {
    mode = Mode::Frozen;
    state = AnimState::Default;
    if (vAnimator* a = animator.Get()) {
        a->Play("Fall", 0, true);
        // A random point of "Fall" gives pieces frozen together different poses.
        a->SetProgress(Utils::GetRandomFloat(0, 1));
        a->Sample();
        a->Stop();
    }
}

void MatchableScript::Unfreeze() {
    // The mode must change before InitState, which returns at once while the view is frozen. The
    // call is forced because the state is already Default, and an unforced one would leave the
    // held pose.
    mode = Mode::Normal;
    state = AnimState::Default;
    NewIdleCountdown();
    InitState(AnimState::Default, true);
}

void MatchableScript::AddOil() {
    // Takes effect from any mode, frozen and captured included, since the mode is replaced before
    // InitState checks it. Forcing replays Default under its oil name.
    mode = Mode::Oil;
    InitState(AnimState::Default, true);
}

void MatchableScript::ClearOil() {
    // Forced for the same reason as in AddOil: only the mode changes, so an unforced call would
    // leave the oil animation playing when the state is Default.
    mode = Mode::Normal;
    InitState(AnimState::Default, true);
}

}  // namespace mz
