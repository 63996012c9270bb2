/*
 * Show activates the object and starts a fade and a growth on it; the end of the growth calls
 * fadeOutDone by name, which deactivates it again.
 */
#include "board/TurnEffectScript.h"

#include "animation/vQueue.h"
#include "animation/vTween.h"
#include "engine/GameObject.h"
#include "foundation/Utils.h"

namespace mz {

void TurnEffectScript::Awake() {
    Utils::ObjectActive(&gameObject(), false);
}

void TurnEffectScript::Show() {
    GameObject* self = &gameObject();
    Utils::ObjectActive(self, true);
    // Stopping what still runs lets Show be called mid-flash: the old tweens can't fight the new
    // ones or hide the object early.
    vQueue::Stop(self);
    vTween::Stop(self);
    transform().SetLocalScale(Vector3(1.0f));
    using Ease = vEasing::EaseType;
    vQueue* q = vQueue::AddQueue(self, false);
    q->AddTween(self, vTweenParams::BuildF(0.8f, 0, 0.5f, Ease::easeInSine, "vtuSpriteAlpha"), 0);
    q->AddTween(self, vTweenParams::BuildF(1, 1.5f, 0.5f, Ease::easeInSine, "vtuLocalScale", "fadeOutDone"), 0);
}

void TurnEffectScript::fadeOutDone() {
    Utils::ObjectActive(&gameObject(), false);
}

const MessageTable* TurnEffectScript::GetMessageTable() const {
    using E = MessageTable::Entry<TurnEffectScript>;
    // The entry's text must match the callback name given in Show, or the flash would stay active
    // after fading.
    static const MessageTable table =
        MessageTable::Of<TurnEffectScript>({E("fadeOutDone", &TurnEffectScript::fadeOutDone)});
    return &table;
}

}  // namespace mz
