/*
 * Animates an effect marker through tweens on its own object and two inner parts. Load records the
 * paths of those parts, Awake resolves them, and Appear and Remove then skip a part that was not
 * found. Appear grows the marker in and starts the lasting motions; Remove starts the shrink that
 * ends it.
 */
#include "board/MainEffectScript.h"

#include "animation/vQueue.h"
#include "animation/vTween.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/toolkit/SpriteBase.h"

namespace mz {

void MainEffectScript::Load(const ComponentParams& params) {
    paths_.Read(params, {"effectCont", "bgSprite"});
    type = static_cast<MainObject::ObjectEffect>(params.Int("type", static_cast<int>(type)));
}

void MainEffectScript::Awake() {
    paths_.Bind(gameObject(), "effectCont", effectCont);
    paths_.Bind(gameObject(), "bgSprite", bgSprite);
}

void MainEffectScript::Appear() {
    using Ease = vEasing::EaseType;
    GameObject* self = &gameObject();
    transform().SetLocalScale(Vector3(1.0f));
    vTween::AddTween(self, vTweenParams::BuildF(0, 1, APPEAR_ANIM_TIME, Ease::easeOutSine, "vtuLocalScale"));
    // Zero until the tween first writes the scale, so the marker does not flash at full size.
    transform().SetLocalScale(Vector3(0.0f));
    if (GameObject* inner = effectCont.Get()) {
        vQueue* q = vQueue::AddQueue(self, true);
        // One breath takes 3 s and ends at the 0.9 it began with, so repeating it shows no jump.
        q->AddTween(inner, vTweenParams::BuildF(0.9f, 1.1f, 1.5f, Ease::easeInOutSine, "vtuLocalScale"), 1.5f);
        q->AddTween(inner, vTweenParams::BuildF(1.1f, 0.9f, 1.5f, Ease::easeInOutSine, "vtuLocalScale"), 1.5f);
    }
    if (SpriteBase* bg = bgSprite.Get()) {
        GameObject* turning = &bg->gameObject();
        vQueue* q = vQueue::AddQueue(turning, true);
        // Linear at 36 degrees a second, so the join between 360 and 0 does not show.
        q->AddTween(turning, vTweenParams::BuildF(0, 360, 10, Ease::linear, "vtuLocalRotationZ"), 10);
    }
}

void MainEffectScript::Remove() {
    const float from = transform().localScale().x;
    vTween::AddTween(&gameObject(), vTweenParams::BuildF(from, 0, DESTROY_ANIM_TIME, vEasing::EaseType::easeOutCubic,
                                                         "vtuLocalScale", "vtcDestroy"));
    if (GameObject* inner = effectCont.Get()) vTween::Stop(inner);
}

// Effects without a case of their own, None and Bomb among them, share "EffectCross".
std::string MainEffectScript::GetEffectName(MainObject::ObjectEffect effect) {
    switch (effect) {
        case MainObject::ObjectEffect::LineTop:
            return "EffectLineTop";
        case MainObject::ObjectEffect::LineLeft:
            return "EffectLineLeft";
        case MainObject::ObjectEffect::TripleLineTop:
            return "EffectTripleLineTop";
        case MainObject::ObjectEffect::TripleLineLeft:
            return "EffectTripleLineLeft";
        default:
            return "EffectCross";
    }
}

}  // namespace mz
