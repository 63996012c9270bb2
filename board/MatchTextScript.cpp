/*
 * Turns each "Show" event into one animated copy of a template sprite. Waking binds and hides the
 * template and starts listening; initEffect then clones it, picks the copy's sprite and queues
 * three scale tweens on the copy. The template itself is never tweened, so overlapping texts do
 * not disturb one another.
 */
#include "board/MatchTextScript.h"

#include <algorithm>
#include <cmath>

#include "animation/vQueue.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/toolkit/SpriteBase.h"
#include "engine/toolkit/SpriteDefinition.h"
#include "foundation/EventManager.h"
#include "foundation/WindowEvent.h"

namespace mz {

void MatchTextScript::Load(const ComponentParams& params) {
    paths_.Read(params, {"matchTextSprite"});
}

void MatchTextScript::Awake() {
    paths_.Bind(gameObject(), "matchTextSprite", matchTextSprite);
    if (SpriteBase* s = matchTextSprite.Get()) s->gameObject().SetActive(false);
    ListenToWindowEvents();
}

const WindowVerbs* MatchTextScript::GetWindowVerbs() const {
    static const WindowVerbs verbs = WindowVerbs::Of<MatchTextScript>({
        {"Show", &MatchTextScript::answerShow},
    });
    return &verbs;
}

void MatchTextScript::initEffect(const std::string& id) {
    SpriteBase* tmpl = matchTextSprite.Get();
    if (!tmpl) return;
    const bool go = id == "go";
    // "go" is the quicker text: 0.1 s growing and 0.5 s swelling, against 0.2 s and 0.8 s for the
    // other ids.
    const float t1 = go ? 0.1f : 0.2f, t2 = go ? 0.5f : 0.8f;
    GameObject& source = tmpl->gameObject();
    // The template is active only while it is cloned, and hidden again before the null check, so a
    // failed clone does not leave it on screen.
    source.SetActive(true);
    GameObject* copy = World::Current().Instantiate(source, source.parent());
    source.SetActive(false);
    if (!copy) return;
    copy->transform().SetLocalPosition(source.transform().localPosition());
    copy->SetActive(true);
    if (SpriteBase* s = copy->GetComponent<SpriteBase>()) s->SetSprite("text_" + id);
    // Scale 0 is where the first tween begins; without it the copy could show at full size before
    // the queue runs.
    copy->transform().SetLocalScale(Vector3(0.0f));
    using Ease = vEasing::EaseType;
    vQueue* q = vQueue::AddQueue(copy, false);
    // Each tween begins at the scale where the one before ends: 0 to 1, 1 to 1.1, 1.1 to 0.
    q->AddTween(copy, vTweenParams::BuildF(0, 1, t1, Ease::easeOutSine, "vtuLocalScale"), t1);
    q->AddTween(copy, vTweenParams::BuildF(1, 1.1f, t2, Ease::linear, "vtuLocalScale"), t2);
    q->AddTween(copy, vTweenParams::BuildF(1.1f, 0, 0.1f, Ease::easeInSine, "vtuLocalScale", "vtcSpriteDestroy"), 0);
}

float MatchTextScript::getSpriteWidth(const SpriteBase& sprite) {
    const SpriteDefinition* def = sprite.CurrentSprite();
    if (!def) return 0;
    // Both bounds start at 0, so the span includes the origin: vertices from x 2 to 5 measure 5.
    float lo = 0, hi = 0;
    for (const Vector3& p : def->positions) {
        lo = std::min(lo, p.x);
        hi = std::max(hi, p.x);
    }
    return std::fabs(hi - lo) * sprite.scale().x;
}

}  // namespace mz
