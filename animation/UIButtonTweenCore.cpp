/*
 * Scales a button's object in answer to presses and releases, and lets it breathe between them.
 * ButtonDown and ButtonUp set the start scale, a target callback and the elapsed time, then
 * StartRoutine takes the first step; Update takes the later ones and breathes only while no
 * routine runs. onUpScale, taken in Awake, must be there before OnEnable resets the object to it.
 */
#include "animation/UIButtonTweenCore.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/toolkit/UICamera.h"

namespace mz {

UIButtonTweenCore::UIButtonTweenCore()
    : ease(vEasing::GetEasingMethod(vEasing::EaseType::easeOutBounce5)),
      easeIdle(vEasing::GetEasingMethod(vEasing::EaseType::easeInOutSine)) {}

// Copies keep the settings; state starts afresh on the copy's object.
UIButtonTweenCore::UIButtonTweenCore(const UIButtonTweenCore& o)
    : UIItemControl(o),
      idleEffect(o.idleEffect),
      idleDuration(o.idleDuration),
      easeIdleMin(o.easeIdleMin),
      easeIdleMax(o.easeIdleMax),
      onDownScale(o.onDownScale),
      tweenDuration(o.tweenDuration),
      useOnReleaseInsteadOfOnUp(o.useOnReleaseInsteadOfOnUp),
      ease(o.ease),
      easeIdle(o.easeIdle) {}

void UIButtonTweenCore::Load(const ComponentParams& params) {
    UIItemControl::Load(params);
    idleEffect = params.Bool("idleEffect", idleEffect);
    idleDuration = params.Float("idleDuration", idleDuration);
    easeIdleMin = params.Float("easeIdleMin", easeIdleMin);
    easeIdleMax = params.Float("easeIdleMax", easeIdleMax);
    onDownScale = params.Vec3("onDownScale", onDownScale);
    tweenDuration = params.Float("tweenDuration", tweenDuration);
    useOnReleaseInsteadOfOnUp = params.Bool("useOnReleaseInsteadOfOnUp", useOnReleaseInsteadOfOnUp);
}

void UIButtonTweenCore::Awake() {
    UIItemControl::Awake();
    onUpScale = transform().localScale();
}

void UIButtonTweenCore::OnEnable() {
    Subscribe();
    ResetToRest();
}

void UIButtonTweenCore::OnDisable() {
    isDown = false;
    Unsubscribe();
}

void UIButtonTweenCore::ResetToRest() {
    // Drops a routine that disabling cut off; otherwise Update would go on with it after enabling.
    internalTweenInProgress = false;
    tweenTimeElapsed = 0;
    isDown = false;
    transform().SetLocalScale(onUpScale);
}

Vector3 UIButtonTweenCore::IdleScale() const {
    const float r = Time::realtimeSinceStartup();
    // With idleDuration 1, a time of 12.25 s gives w = 0.5, and 12.75 s gives 1.5, folded back to
    // 0.5.
    float w = 2.0f * std::fmod(r / idleDuration, 1.0f);  // a triangle wave 0..1..0 per cycle
    if (w > 1.0f) w = 2.0f - w;
    return {easeIdle->GetValue(easeIdleMin, easeIdleMax, w), easeIdle->GetValue(easeIdleMax, easeIdleMin, w), 1.0f};
}

void UIButtonTweenCore::ButtonDown() {
    isDown = true;
    if (tweenDuration <= 0) {
        transform().SetLocalScale(onDownScale);
        return;
    }
    // A press always starts from the resting scale, cutting off breathing or a release.
    transform().SetLocalScale(onUpScale);
    // The callback captures this, so a copied component must not take it over: it would read the
    // source's settings.
    tweenTargetScale = [this] { return onDownScale; };
    tweenStartingScale = transform().localScale();
    tweenTimeElapsed = 0;
    StartRoutine();
}

void UIButtonTweenCore::ButtonUp() {
    isDown = false;
    if (tweenDuration <= 0) {
        transform().SetLocalScale(onUpScale);
        return;
    }
    tweenTargetScale = [this] { return UpTarget(); };
    // The release starts from the current scale, so a press let go halfway turns back without a
    // jump.
    tweenStartingScale = transform().localScale();
    tweenTimeElapsed = 0;
    StartRoutine();
}

void UIButtonTweenCore::StartRoutine() {
    if (internalTweenInProgress) return;  // the running one goes on with the new values
    internalTweenInProgress = true;
    RoutineStep(true);
}

void UIButtonTweenCore::RoutineStep(bool first) {
    if (first)
        tweenTimeElapsed = 0;
    else
        tweenTimeElapsed += UICamera::DeltaTime();
    const Vector3 target = tweenTargetScale ? tweenTargetScale() : onUpScale;  // asked anew: breathing moves
    if (tweenTimeElapsed < tweenDuration) {
        const float e = ease->GetValue(0.0f, 1.0f, tweenTimeElapsed / tweenDuration);
        transform().SetLocalScale(tweenStartingScale + (target - tweenStartingScale) * e);
        return;
    }
    // The ease's end value is not relied on: the last step sets the target exactly.
    transform().SetLocalScale(target);
    internalTweenInProgress = false;
}

void UIButtonTweenCore::Update() {
    // The flag is tested before the step below, so a routine that ends in this frame keeps its
    // final scale and breathing resumes in the next one.
    if (isVisible && idleEffect && !isDown && !internalTweenInProgress) transform().SetLocalScale(IdleScale());
    if (internalTweenInProgress) RoutineStep(false);
}

}  // namespace mz
