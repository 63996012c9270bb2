/*
 * Plays a fixed series of tweens on a hook and its container through one vQueue, whose last entry
 * destroys the object. Init needs the references bound in Awake and does nothing if either is
 * gone.
 */
#include "board/FishhookEffectScript.h"

#include "animation/vQueue.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/toolkit/SpriteBase.h"

namespace mz {

void FishhookEffectScript::Load(const ComponentParams& params) {
    paths_.Read(params, {"spriteCont", "hookSprite"});
}

void FishhookEffectScript::Awake() {
    paths_.Bind(gameObject(), "spriteCont", spriteCont);
    paths_.Bind(gameObject(), "hookSprite", hookSprite);
}

void FishhookEffectScript::Init() {
    GameObject* hook = hookSprite.Get();
    GameObject* cont = spriteCont.Get();
    if (!hook || !cont) return;
    // Hidden at once, so that the hook does not show before its fade-in starts.
    if (SpriteBase* s = hook->GetComponent<SpriteBase>()) s->SetAlpha(0);
    using Ease = vEasing::EaseType;
    // The scene's own angle and position are the starting values, so the pose set there decides
    // where the swing and the lift begin.
    const float angle = cont->transform().localEulerAngles().z;
    const Vector3 at = cont->transform().localPosition();
    vQueue* q = vQueue::AddQueue(&gameObject(), false);
    q->AddTween(hook, vTweenParams::BuildF(0, 1, 0.2f, Ease::easeOutSine, "vtuSpriteAlpha"), 0);
    q->AddTween(cont, vTweenParams::BuildF(angle, 0, 0.5f, Ease::easeOutSine, "vtuLocalRotationZ"), 0.4f);
    q->AddTween(cont, vTweenParams::Build3(at, at + Vector3(0, 60, 0), 0.5f, Ease::linear, "vtuLocalPosition"), 0.3f);
    q->AddTween(hook, vTweenParams::BuildF(1, 0, 0.2f, Ease::easeOutSine, "vtuSpriteAlpha"), 0.3f);
    // The callback holds a Ref, not a pointer, so an object destroyed before the queue ends is
    // found gone.
    Ref<GameObject> self(&gameObject());
    q->AddFunction([self] {
        if (GameObject* o = self.Get()) o->world().Destroy(o);
    });
}

}  // namespace mz
