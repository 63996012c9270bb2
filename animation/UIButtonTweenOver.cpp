/*
 * Clicks a button when the pointer moves onto it, and runs the core's release animation when the
 * pointer leaves or, with the flag set, on release. Press is not hooked, so these events do not
 * run ButtonDown.
 */
#include "animation/UIButtonTweenOver.h"

#include "engine/toolkit/UIItem.h"
#include "foundation/Utils.h"

namespace mz {

void UIButtonTweenOver::SetIdleEffect(bool on) {
    idleEffect = on;
    if (!isDown) transform().SetLocalScale(onUpScale);
}

void UIButtonTweenOver::ButtonClick() {
    if (UIItem* item = uiItem.Get()) item->SimulateClick();
}

void UIButtonTweenOver::ButtonUp() {
    UIButtonTweenCore::ButtonUp();
    if (tweenDuration <= 0) Utils::DebugLog("isDown = false ButtonUp");
}

void UIButtonTweenOver::Subscribe() {
    UIItem* item = uiItem.Get();
    if (!item) return;
    // Remembered so that Unsubscribe takes the handler off the same event even if the flag has
    // changed since.
    upEvent_ = useOnReleaseInsteadOfOnUp ? UIItemEvent::Release : UIItemEvent::Out;
    upId_ = item->On(upEvent_).Add([this](UIItem&) { ButtonUp(); });
    overId_ = item->On(UIItemEvent::Over).Add([this](UIItem&) { ButtonClick(); });
}

void UIButtonTweenOver::Unsubscribe() {
    UIItem* item = uiItem.Get();
    if (!item) return;
    item->On(upEvent_).Remove(upId_);
    item->On(UIItemEvent::Over).Remove(overId_);
    upId_ = overId_ = 0;
}

}  // namespace mz
