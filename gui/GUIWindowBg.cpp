/*
 * Keeps one shadow just behind the nearest shown window by moving and fading two sprites. The
 * world z of the shown windows is held in ascending order, so the front entry decides where the
 * shadow goes. The first window fades a single sprite in and the last one fades it out; while
 * others remain, crossFade brings the idle sprite in at the new depth as the old one fades where
 * it stands. Each change stops the running fades first.
 */
#include "gui/GUIWindowBg.h"

#include <algorithm>

#include "animation/vTween.h"
#include "animation/vTweenParams.h"
#include "engine/ComponentRegistry.h"
#include "engine/toolkit/ScenePaths.h"

namespace mz {

using Ease = vEasing::EaseType;

void GUIWindowBg::Load(const ComponentParams& params) {
    bgSprite1Path_ = params.String("bgSprite1");
    bgSprite2Path_ = params.String("bgSprite2");
    enabledAlphaShadow = params.Float("enabledAlphaShadow", enabledAlphaShadow);
    windowZdiff = params.Float("windowZdiff", windowZdiff);
}

void GUIWindowBg::Awake() {
    if (auto* s = ScenePaths::Find<SpriteBase>(gameObject(), bgSprite1Path_)) bgSprite1 = s;
    if (auto* s = ScenePaths::Find<SpriteBase>(gameObject(), bgSprite2Path_)) bgSprite2 = s;
    // Both slots exist from here on, even when a sprite was not found, so users of FirstSprite and
    // SecondSprite test for null.
    bgSprites_ = {bgSprite1, bgSprite2};
    // Both copies take the colour of the first, since a cross-fade between two tints would show.
    Color c = bgSprite1 ? bgSprite1->color() : Color::Black();
    c.a = 0;
    for (const auto& s : bgSprites_)
        if (s) {
            s->SetEnabledWithColliders(false);
            s->SetColor(c);
        }
}

const MessageTable* GUIWindowBg::GetMessageTable() const {
    static const MessageTable table = MessageTable::Of<GUIWindowBg>({
        MessageTable::Entry<GUIWindowBg>("vtuShadowAlpha", &GUIWindowBg::vtuShadowAlpha),
        MessageTable::Entry<GUIWindowBg>("vtcShadowHideSecond", &GUIWindowBg::vtcShadowHideSecond),
    });
    return &table;
}

// Exchanges the roles: index 0 is the sprite fading in or standing, index 1 the one fading out.
void GUIWindowBg::swap() {
    if (bgSprites_.size() < 2) return;
    std::rotate(bgSprites_.begin(), bgSprites_.begin() + 1, bgSprites_.end());
}

// Cross-fades run on this object and single fades on the sprite's object, so both kinds of host
// must be stopped.
void GUIWindowBg::stop() {
    vTween::Stop(&gameObject());
    for (const auto& s : bgSprites_)
        if (s) vTween::Stop(&s->gameObject());
}

void GUIWindowBg::place(SpriteBase& sprite, float z) {
    Vector3 p = sprite.transform().position();
    p.z = z;
    sprite.transform().SetPosition(p);
}

// Needs at least one entry in windowZs_, because the front one is read for the new depth.
void GUIWindowBg::crossFade() {
    // The swap comes first, so the sprite visible until now becomes the second and keeps its old
    // depth while it fades.
    swap();
    SpriteBase* first = FirstSprite();
    SpriteBase* second = SecondSprite();
    if (first) {
        // With windows at z -300 and -100 and a windowZdiff of 90, the shadow lands at -210:
        // behind the nearer window and in front of the other.
        place(*first, windowZs_[0] + windowZdiff);
        first->SetEnabledWithColliders(true);
    }
    if (second) second->SetEnabledWithColliders(true);
    vTween::AddTween(&gameObject(), vTweenParams::BuildF(disabledAlphaShadow, enabledAlphaShadow, ANIM_TIME_IN,
                                                         Ease::easeOutSine, "vtuShadowAlpha", "vtcShadowHideSecond"));
}

void GUIWindowBg::ShowShadow(GameObject& window) {
    // Only z is taken, so it does not matter that the window may still be parked or sliding in x
    // and y.
    windowZs_.push_back(window.transform().position().z);
    std::sort(windowZs_.begin(), windowZs_.end());
    stop();
    if (windowZs_.size() == 1) {
        SpriteBase* first = FirstSprite();
        if (!first) return;
        place(*first, windowZs_[0] + windowZdiff);
        first->SetEnabledWithColliders(true);
        if (SpriteBase* second = SecondSprite()) second->SetEnabledWithColliders(false);
        // This tween runs on the sprite's own object, so vtuSpriteAlpha is looked up there and not
        // in this class's table.
        vTween::AddTween(&first->gameObject(), vTweenParams::BuildF(disabledAlphaShadow, enabledAlphaShadow,
                                                                    ANIM_TIME_IN, Ease::easeOutSine, "vtuSpriteAlpha"));
        return;
    }
    crossFade();
}

void GUIWindowBg::HideShadow() {
    // A hide with no shown window on record changes nothing.
    if (windowZs_.empty()) return;
    windowZs_.erase(windowZs_.begin());
    stop();
    if (!windowZs_.empty()) {
        crossFade();
        return;
    }
    SpriteBase* first = FirstSprite();
    if (!first) return;
    first->SetEnabledWithColliders(true);
    if (SpriteBase* second = SecondSprite()) second->SetEnabledWithColliders(false);
    // Starts at the present alpha, so a shadow still fading in does not flash to full strength
    // before it goes.
    vTween::AddTween(&first->gameObject(), vTweenParams::BuildF(first->Alpha(), disabledAlphaShadow, ANIM_TIME_OUT,
                                                                Ease::easeOutSine, "vtuSpriteAlpha", "vtcSpriteHide"));
}

void GUIWindowBg::vtuShadowAlpha(float v) {
    if (SpriteBase* first = FirstSprite()) first->SetAlpha(v);
    // The old sprite fades so that both together stay as dark as one at full strength:
    // 1 - (1 - a1)(1 - a2) = enabled. At a new alpha of 1 (or more) nothing of the old one
    // is needed, and the quotient would divide by zero.
    float second = 0;
    // With an enabled alpha of 0.6, v = 0 gives 0.6, v = 0.3 gives 1 - 0.4 / 0.7 = 0.43 and v =
    // 0.6 gives 0. The clamp catches values that fall just outside the range.
    if (v < 1) second = std::clamp(1 - (1 - enabledAlphaShadow) / (1 - v), 0.0f, 1.0f);
    if (SpriteBase* s = SecondSprite()) s->SetAlpha(second);
}

// At the end of a cross-fade the second sprite is transparent, so it is switched off until the
// next swap brings it forward.
void GUIWindowBg::vtcShadowHideSecond() {
    if (SpriteBase* s = SecondSprite()) s->SetEnabledWithColliders(false);
}

}  // namespace mz
