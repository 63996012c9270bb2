#pragma once
// What the two button tweens share: the press and release scale animation, run as a
// resumable per-frame routine in UI time, and the idle breathing that follows the real
// time since start-up while the button is on screen. Not a component of its own.
//
// The routine's first step runs at once when it starts (from the press or release
// handler); later steps run once per frame while the component is enabled.

#include <functional>
#include <memory>

#include "animation/vEasing.h"
#include "engine/Math.h"
#include "engine/toolkit/UIItemControl.h"

namespace mz {

enum class UIItemEvent;

class UIButtonTweenCore : public UIItemControl {
public:
    using ScaleCallback = std::function<Vector3()>;

    bool idleEffect = false;
    float idleDuration = 1;  // seconds per breathing cycle
    float easeIdleMin = 0.95f;
    float easeIdleMax = 1.05f;
    Vector3 onDownScale{0.9f, 0.9f, 0.9f};
    float tweenDuration = 0.4f;  // seconds; <= 0 jumps

    bool IdleEffect() const { return idleEffect; }
    bool UseOnReleaseInsteadOfOnUp() const { return useOnReleaseInsteadOfOnUp; }
    // Takes effect at the next enabling.
    void InternalSetUseOnReleaseInsteadOfOnUp(bool state) { useOnReleaseInsteadOfOnUp = state; }

    void ButtonDown();
    virtual void ButtonUp();
    // The breathing scale now: x from easeIdleMin to easeIdleMax while y goes the other way.
    Vector3 IdleScale() const;

    // Parameters: those of UIItemControl, "idleEffect", "idleDuration", "easeIdleMin",
    // "easeIdleMax", "onDownScale", "tweenDuration", "useOnReleaseInsteadOfOnUp".
    void Load(const ComponentParams& params) override;

    void OnBecameVisible() override { isVisible = true; }
    void OnBecameInvisible() override { isVisible = false; }

protected:
    UIButtonTweenCore();
    UIButtonTweenCore(const UIButtonTweenCore& o);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Which events the kind listens to; Subscribe returns each hook's id.
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    void ResetToRest();
    void StartRoutine();
    // The release animation's target (the breathing value or the resting scale).
    Vector3 UpTarget() const { return idleEffect ? IdleScale() : onUpScale; }

    Vector3 onUpScale{1.0f};  // the resting scale: the local scale on creation
    bool useOnReleaseInsteadOfOnUp = false;
    bool isDown = false;
    bool internalTweenInProgress = false;
    ScaleCallback tweenTargetScale;
    Vector3 tweenStartingScale{1.0f};
    float tweenTimeElapsed = 0;  // seconds of UI time
    std::shared_ptr<vEasing::EasingMethod> ease;
    std::shared_ptr<vEasing::EasingMethod> easeIdle;
    bool isVisible = false;

private:
    void RoutineStep(bool first);
};

}  // namespace mz
