/*
 * Fades one sprite between two alphas and keeps it disabled while it is hidden. Show enables the
 * sprite before raising its alpha, while Hide lowers the alpha first and disables the sprite last.
 * The tweens call vtuAlpha and vtcHideAll by name through the message table, and the jumps without
 * animation call the same two methods directly.
 */
#include "gui/GUIWindowAlpha.h"

#include "animation/vTween.h"
#include "animation/vTweenParams.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/toolkit/ScenePaths.h"
#include "foundation/EventManager.h"
#include "foundation/WindowEvent.h"

namespace mz {

using Ease = vEasing::EaseType;

void GUIWindowAlpha::Load(const ComponentParams& params) {
    bgSpritePath_ = params.String("bgSprite");
    enabledAlpha = params.Float("enabledAlpha", enabledAlpha);
}

void GUIWindowAlpha::Awake() {
    SafeEventListener::Awake();
    // Without a path, a sprite set beforehand is kept, and only an empty field is filled from the
    // own object.
    if (bgSpritePath_.empty()) {
        if (!bgSprite) bgSprite = gameObject().GetComponent<SpriteBase>();
    } else if (auto* s = ScenePaths::Find<SpriteBase>(gameObject(), bgSpritePath_))
        bgSprite = s;
    if (bgSprite) {
        bgSprite->SetEnabledWithColliders(false);
        bgSprite->SetAlpha(disabledAlpha);
    }
    ListenToWindowEvents();
}

const MessageTable* GUIWindowAlpha::GetMessageTable() const {
    // These names must match the strings given to BuildF in Show and Hide, or the tween does not
    // reach its receiver.
    static const MessageTable table = MessageTable::Of<GUIWindowAlpha>({
        MessageTable::Entry<GUIWindowAlpha>("vtuAlpha", &GUIWindowAlpha::vtuAlpha),
        MessageTable::Entry<GUIWindowAlpha>("vtcHideAll", &GUIWindowAlpha::vtcHideAll),
    });
    return &table;
}

const WindowVerbs* GUIWindowAlpha::GetWindowVerbs() const {
    static const WindowVerbs verbs = WindowVerbs::Of<GUIWindowAlpha>({
        {"Show", &GUIWindowAlpha::Show},
        {"Hide", &GUIWindowAlpha::Hide},
    });
    return &verbs;
}

void GUIWindowAlpha::Show(bool animate) {
    if (isShown) return;
    if (bgSprite) bgSprite->SetEnabledWithColliders(true);
    // A fade-out still running would otherwise end in vtcHideAll and disable the sprite that has
    // just been shown.
    vTween::Stop(&gameObject());
    // Starting from the current alpha avoids a jump when a fade is reversed: a hide stopped at 0.2
    // goes on from 0.2 up to 0.4.
    const float from = bgSprite ? bgSprite->Alpha() : disabledAlpha;
    if (animate)
        vTween::AddTween(&gameObject(),
                         vTweenParams::BuildF(from, enabledAlpha, ANIM_TIME_IN, Ease::easeOutSine, "vtuAlpha"));
    else
        vtuAlpha(enabledAlpha);
    isShown = true;
}

void GUIWindowAlpha::Hide(bool animate) {
    if (!isShown) return;
    vTween::Stop(&gameObject());
    const float from = bgSprite ? bgSprite->Alpha() : enabledAlpha;
    if (animate) {
        vTween::AddTween(&gameObject(), vTweenParams::BuildF(from, disabledAlpha, ANIM_TIME_OUT, Ease::easeOutSine,
                                                             "vtuAlpha", "vtcHideAll"));
    } else {
        vtuAlpha(disabledAlpha);
        vtcHideAll();
    }
    // Cleared as the fade starts, not when it ends, so a Show during the fade-out is accepted.
    isShown = false;
}

void GUIWindowAlpha::vtuAlpha(float v) {
    if (bgSprite) bgSprite->SetAlpha(v);
}

void GUIWindowAlpha::vtcHideAll() {
    if (bgSprite) bgSprite->SetEnabledWithColliders(false);
}

}  // namespace mz
