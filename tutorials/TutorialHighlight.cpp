/*
 * Frames a spot on the screen, darkens what lies round it and places the colliders at its edges.
 * Scale lays out the ring, colliders and shades from one pair of dimensions, with the object's own
 * position as the centre. Appear fades the sprites up to MAX_ALPHA, and Remove starts from that
 * same value, switches the colliders off and fades everything out.
 */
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
    paths_.Read(params, {"colliders", "shades"});
}

void TutorialHighlight::Awake() {
    // Lists that are already filled are kept.
    if (colliders.empty()) paths_.BindAll(gameObject(), "colliders", colliders);
    if (shades.empty()) paths_.BindAll(gameObject(), "shades", shades);
}

void TutorialHighlight::Scale(float sx, float sy) {
    SlicedSpriteEdge* frame = gameObject().GetComponent<SlicedSpriteEdge>();
    // Without a sliced frame there are no borders to work with, so the object itself is stretched
    // and the colliders and shades are not laid out separately.
    if (!frame) {
        gameObject().transform().SetLocalScale(Vector3(sx, sy, 1));
        return;
    }
    frame->SetDimensions(Vector2(sx, sy));
    const SpriteDefinition* def = frame->CurrentSprite();
    const Vector2 natural = def ? def->NaturalPixelSize() : Vector2(0, 0);
    // Half the ring's inner width: with sx 300, a natural width of 100 and a border of 0.1, (300 -
    // 20) / 2 gives 140.
    const float hx = (sx - 2 * natural.x * frame->BorderLeft()) / 2;
    const float hy = (sy - 2 * natural.y * frame->BorderTop()) / 2;
    // The order is left, right, top, bottom; the scene's collider and shade lists must follow it.
    const Vector3 at[4] = {{-hx, 0, 0}, {hx, 0, 0}, {0, hy, 0}, {0, -hy, 0}};
    for (size_t i = 0; i < colliders.size() && i < 4; ++i)
        if (colliders[i]) colliders[i]->transform().SetLocalPosition(at[i]);

    // The shades from the ring's outer edge outward, abutting it (an overlap would show as
    // a darker row); top and bottom only as wide as the ring.
    const Vector2 edge = frame->dimensionsEdge();
    // With sx 200 and an edge of 10, ox is 110: the right shade is centred at 110 + far / 2 and so
    // begins exactly at 110.
    const float ox = sx / 2 + edge.x, oy = sy / 2 + edge.y, far = SHADE_REACH;
    const Vector2 centre[4] = {{-(ox + far / 2), 0}, {ox + far / 2, 0}, {0, oy + far / 2}, {0, -(oy + far / 2)}};
    // The side shades also cover the corners, which is why the top and bottom ones stop at the
    // ring's width.
    const Vector2 size[4] = {{far, 2 * (oy + far)}, {far, 2 * (oy + far)}, {2 * ox, far}, {2 * ox, far}};
    for (size_t i = 0; i < shades.size() && i < 4; ++i) {
        GameObject* shade = shades[i].Get();
        const SpriteBase* sprite = shade ? shade->GetComponent<SpriteBase>() : nullptr;
        const SpriteDefinition* sd = sprite ? sprite->CurrentSprite() : nullptr;
        const Vector2 n = sd ? sd->NaturalSize() : Vector2(0, 0);
        // A shade without a sprite or with an empty one is skipped, as its size is the divisor
        // below.
        if (n.x <= 0 || n.y <= 0) continue;
        shade->transform().SetLocalPosition(Vector3(centre[i].x, centre[i].y, 0));
        shade->transform().SetLocalScale(Vector3(size[i].x / n.x, size[i].y / n.y, 1));
    }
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
        // Ends an unfinished Appear, which would otherwise keep raising the alpha during the fade.
        vTween::Stop(&s->gameObject());
        // The root is left out here because its own fade, started last, carries the extra
        // "vtcDestroy" argument; a tween from this loop would be a second one on the same alpha.
        if (&s->gameObject() != &gameObject())
            vTween::AddTween(&s->gameObject(),
                             vTweenParams::BuildF(MAX_ALPHA, 0, 0.2f, Ease::easeOutSine, "vtuSpriteAlpha"));
    }
    vTween::Stop(&gameObject());
    vTween::AddTween(&gameObject(),
                     vTweenParams::BuildF(MAX_ALPHA, 0, 0.2f, Ease::easeOutSine, "vtuSpriteAlpha", "vtcDestroy"));
}

}  // namespace mz
