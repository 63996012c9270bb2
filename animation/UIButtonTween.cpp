/*
 * Hooks the button's press, up or release, and click events to the shared scale animation in
 * UIButtonTweenCore, which calls Subscribe on enabling and Unsubscribe on disabling.
 */
#include "animation/UIButtonTween.h"

#include "engine/toolkit/UIItem.h"

namespace mz {

void UIButtonTween::SetIdleEffect(bool on) {
    idleEffect = on;
    if (!isDown) transform().SetLocalScale(IdleScale());
}

void UIButtonTween::Subscribe() {
    UIItem* item = uiItem.Get();
    if (!item) return;
    // Kept for Unsubscribe: the flag may change while enabled, and the handler must be removed
    // from the event it was added to.
    upEvent_ = useOnReleaseInsteadOfOnUp ? UIItemEvent::Release : UIItemEvent::Up;
    downId_ = item->On(UIItemEvent::Press).Add([this](UIItem&) { ButtonDown(); });
    upId_ = item->On(upEvent_).Add([this](UIItem&) { ButtonUp(); });
    clickId_ = item->On(UIItemEvent::Click).Add([this](UIItem&) { ButtonClick(); });
}

void UIButtonTween::Unsubscribe() {
    UIItem* item = uiItem.Get();
    if (!item) return;
    item->On(UIItemEvent::Press).Remove(downId_);
    item->On(upEvent_).Remove(upId_);
    item->On(UIItemEvent::Click).Remove(clickId_);
    downId_ = upId_ = clickId_ = 0;
}

}  // namespace mz
