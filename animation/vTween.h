#pragma once
// One running tween: a self-removing component on the animated object. Each frame it
// sends the eased value under its update name to every component of its object that
// has a receiver of that name (its own built-in receivers below included), the first
// value at once from AddTween; at the end it sends the completion name, runs the
// completion callback and removes itself. Any number run on one object, unaware of
// each other.
//
// Built-in receivers (vtu*: per-step value, vtc*: completion) reach only the tween's
// own object. Each vTween on the object runs the named receiver once (they all set the
// same thing), except vtcOPReclaim, which hands the object to the pool once.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "animation/BSplineAccess.h"
#include "animation/vEasing.h"
#include "animation/vTweenParams.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace mz {

class GameObject;
class ClippedSprite;
class ParticleSystem;
class SpriteBase;
class SpriteText;

class vTween : public Component {
public:
    // Adds a tween to target and sends its first value before returning. A duration of
    // 0 or less, an unknown value type or a path of fewer than two points drops it.
    static void AddTween(GameObject* target, const vTweenParams& param);
    // Destroys at once every tween of target (no completion, no callback).
    static void Stop(GameObject* target);
    // Only the tweens whose update name is exactly `update`.
    static void Stop(GameObject* target, std::string_view update);
    static void AnimateFloat(GameObject* target, std::string method, float fromVal, float toVal, float time);
    static void AnimateIntAsFloat(GameObject* target, std::string method, int fromVal, int toVal, float time);

    const std::string& OnUpdate() const { return updateMethod; }
    // Called by AddTween only.
    void Init(const vTweenParams& param);

    const MessageTable* GetMessageTable() const override;

    // --- built-in receivers ---
    void vtuLocalPosition(const Vector3& v);
    void vtuLocalPositionY(float v);
    void vtuPosition(const Vector3& v);
    void vtuLocalScale(float v);
    void vtuLocalScaleX(float v);
    void vtuLocalScaleY(float v);
    void vtuLocalScale3(const Vector3& v);
    void vtuLocalPositionScale(const Vector4& v);
    void vtuLocalRotationZ(float degrees);
    void vtuTextAlpha(float v);
    void vtuTextMeshText(int v);
    void vtuTextMeshTextShort(int v);
    void vtuTextMeshTextPercent(int v);
    void vtuTextMeshTextNoFormat(int v);
    void vtuParticleSystemAlpha(float v);
    void vtuChildrenSpriteAlpha(float v);
    void vtuSpriteAlpha(float v);
    void vtuSpriteColor(const Color& c);
    void vtcSpriteHide();
    void vtcSpriteAlpha1();
    void vtuClippedSpriteClipping(const Vector2& size);
    void vtuMeshColor(const Color& c);
    void vtcHide();
    void vtcStopAllHide();
    void vtcDestroy();
    void vtcOPReclaim();
    void vtcDestroyParent();

    vTweenParams::ValueType valType = vTweenParams::ValueType::Int;
    float endTime = 0;      // seconds: the duration
    float currentTime = 0;  // seconds elapsed
    std::unique_ptr<vEasing::EasingMethod> ease;
    std::string updateMethod;
    std::string completeMethod;
    vTweenParams::CompleteFunction completeFunction;
    int pFromInt = 0, pToInt = 0;
    float pFromFloat = 0, pToFloat = 0;
    Vector2 pFromVect2{0.0f}, pToVect2{0.0f};
    Vector3 pFromVect3{0.0f}, pToVect3{0.0f};
    Color pFromColor{0, 0, 0, 0}, pToColor{0, 0, 0, 0};
    std::unique_ptr<BSplineAccess> splineAccess;

protected:
    void Update() override;

private:
    // One step; advance false for the first value sent by Init. Receivers may throw:
    // the final step is marked done and the removal queued before anything is sent,
    // so it never runs twice.
    void DoStep(bool advance);
    MessageArg CurrentValue() const;
    SpriteBase* Sprite();
    SpriteText* TextMesh();
    void SetText(std::string text);

    bool done_ = false;
    // Lookups of the receivers, made at first use; a destroyed one is looked up again.
    Ref<SpriteText> vtuTextAlphaMesh;
    Ref<SpriteBase> vtuSpriteAlphaSprite;
    Ref<ClippedSprite> vtuClippedSprite;
    Ref<ParticleSystem> vtuParticleSystemPS;
    // Taken once at the first message and never refreshed.
    std::vector<Ref<SpriteBase>> vtuChildrenSpriteAlphaSprite;
    bool childrenSpritesTaken_ = false;
};

}  // namespace mz
