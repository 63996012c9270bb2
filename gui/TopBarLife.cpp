/*
 * Fills or empties a heart by scaling its sprite's object, with Show and Hide both going through
 * ScaleTo. Without a sprite they do nothing.
 */
#include "gui/TopBarLife.h"

#include "animation/vTween.h"
#include "animation/vTweenParams.h"
#include "engine/ComponentRegistry.h"
#include "engine/toolkit/ScenePaths.h"

namespace mz {

using Ease = vEasing::EaseType;

void TopBarLife::Load(const ComponentParams& params) {
    fgSpritePath_ = params.String("fgSprite");
}

void TopBarLife::Awake() {
    if (fgSpritePath_.empty()) {
        // A sprite assigned before Awake is kept; the object's own is only the fallback.
        if (!fgSprite) fgSprite = gameObject().GetComponent<SpriteBase>();
    } else if (auto* s = ScenePaths::Find<SpriteBase>(gameObject(), fgSpritePath_))
        fgSprite = s;
}

void TopBarLife::ScaleTo(float target, bool animate, int ease) {
    SpriteBase* heart = fgSprite.Get();
    if (!heart) return;
    GameObject* o = &heart->gameObject();
    vTween::Stop(o);
    // The new tween starts from the present scale, so a Hide that finds the heart at 0.4 runs from
    // 0.4 to 0. Only x is read, which relies on the three axes being scaled alike.
    const float current = o->transform().localScale().x;
    if (current != target && animate)
        vTween::AddTween(o,
                         vTweenParams::BuildF(current, target, ANIM_TIME_IN, static_cast<Ease>(ease), "vtuLocalScale"));
    else
        o->transform().SetLocalScale(Vector3(target));
}

void TopBarLife::Show(bool animate) {
    ScaleTo(1, animate, static_cast<int>(Ease::easeOutBounce5));
}

void TopBarLife::Hide(bool animate) {
    ScaleTo(0, animate, static_cast<int>(Ease::easeOutSine));
}

}  // namespace mz
