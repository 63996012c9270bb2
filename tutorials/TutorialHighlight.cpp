#include "tutorials/TutorialHighlight.h"

#include "animation/vTween.h"
#include "animation/vTweenParams.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/toolkit/SpriteBase.h"
#include "engine/toolkit/SpriteDefinition.h"
#include "sprites/SlicedSpriteEdge.h"

namespace mz {
namespace {
using Ease = vEasing::EaseType;
}  // namespace

void TutorialHighlight::Load(const ComponentParams& params) {
    paths_.Read(params, {"colliders"});
}

void TutorialHighlight::Awake() {
    if (colliders.empty()) paths_.BindAll(gameObject(), "colliders", colliders);
}

void TutorialHighlight::Scale(float sx, float sy) {
    SlicedSpriteEdge* frame = gameObject().GetComponent<SlicedSpriteEdge>();
    if (!frame) {
        gameObject().transform().SetLocalScale(Vector3(sx, sy, 1));
        return;
    }
    frame->SetDimensions(Vector2(sx, sy));
    const SpriteDefinition* def = frame->CurrentSprite();
    const Vector2 natural = def ? def->NaturalPixelSize() : Vector2(0, 0);
    const float hx = (sx - 2 * natural.x * frame->BorderLeft()) / 2;
    const float hy = (sy - 2 * natural.y * frame->BorderTop()) / 2;
    const Vector3 at[4] = {{-hx, 0, 0}, {hx, 0, 0}, {0, hy, 0}, {0, -hy, 0}};
    for (size_t i = 0; i < colliders.size() && i < 4; ++i)
        if (colliders[i]) colliders[i]->transform().SetLocalPosition(at[i]);
}

// Every sprite of the highlight fades together: the hole and the darkening round it.
void TutorialHighlight::Appear() {
    for (SpriteBase* s : gameObject().GetComponentsInChildren<SpriteBase>(true))
        vTween::AddTween(&s->gameObject(),
                         vTweenParams::BuildF(0, MAX_ALPHA, 0.3f, Ease::easeInSine, "vtuSpriteAlpha"));
}

void TutorialHighlight::Remove() {
    // A highlight going away blocks no more taps.
    for (const Ref<GameObject>& c : colliders)
        if (c) c->SetActive(false);
    for (SpriteBase* s : gameObject().GetComponentsInChildren<SpriteBase>(true)) {
        vTween::Stop(&s->gameObject());
        if (&s->gameObject() != &gameObject())
            vTween::AddTween(&s->gameObject(),
                             vTweenParams::BuildF(MAX_ALPHA, 0, 0.2f, Ease::easeOutSine, "vtuSpriteAlpha"));
    }
    vTween::Stop(&gameObject());
    vTween::AddTween(&gameObject(),
                     vTweenParams::BuildF(MAX_ALPHA, 0, 0.2f, Ease::easeOutSine, "vtuSpriteAlpha", "vtcDestroy"));
}

}  // namespace mz
