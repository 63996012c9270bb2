/*
 * Runs the rate question as a bar that waits below the screen. Awake records the placed position
 * and parks the bar; the "Show" and "Hide" verbs then tween it between those two points through
 * MoveTo. Each of the three answers reports an analytics event, closes the bar and switches the
 * rate popup off in the preferences, and the good and bad answers also queue a follow-up dialog.
 */
#include "gui/BottomRateBar.h"

#include <algorithm>

#include "animation/vTween.h"
#include "animation/vTweenParams.h"
#include "data/MobilePrefs.h"
#include "data/ServiceHooks.h"
#include "engine/GameObject.h"
#include "foundation/WindowEvent.h"
#include "gui/GuiHooks.h"
#include "screen/GUIManager.h"

namespace mz {

std::vector<std::pair<const char*, const char*>> BottomRateBar::TextFields() const {
    return {{"titleText", "Hey! How's the game?"}, {"goodText", "Love it"}, {"badText", "Hate it"}};
}

const MessageTable* BottomRateBar::GetMessageTable() const {
    static const MessageTable table = MessageTable::Of<BottomRateBar>({
        MessageTable::Entry<BottomRateBar>("GoodCallback", &BottomRateBar::GoodCallback),
        MessageTable::Entry<BottomRateBar>("BadCallback", &BottomRateBar::BadCallback),
        MessageTable::Entry<BottomRateBar>("CancelCallback", &BottomRateBar::CancelCallback),
    });
    return &table;
}

void BottomRateBar::Awake() {
    // Read before the bar is moved, because the scene's placement is the only source of the shown
    // position.
    targetPos = transform().localPosition();
    // Parked 500 below its place, and on a screen taller than the design canvas further by
    // the height the screen has beyond the canvas (more than the screen's bottom lies below
    // the canvas's), so that it waits out of sight.
    GUIManager& screen = *GUIManager::Instance();
    const float below = std::max(0.0f, screen.VirtualHeight() - screen.DesignHeight());
    // With a virtual height of 1200 and a design height of 1000, below is 200 and the bar parks
    // 700 under its place. On a screen no taller than the design, below is 0 and the offset is
    // 500.
    initialPos = targetPos + Vector3(0, -500 - below, 0);
    transform().SetLocalPosition(initialPos);
    RateDialogBase::Awake();
}

// Starts from wherever the bar is now, so a "Hide" that arrives during the rise turns it round
// without a jump. The running tween is stopped first, or two tweens would write the same position.
void BottomRateBar::MoveTo(const Vector3& target) {
    vTween::Stop(&gameObject());
    vTween::AddTween(&gameObject(), vTweenParams::Build3(transform().localPosition(), target, ANIM_TIME_IN,
                                                         vEasing::EaseType::easeInSine, "vtuLocalPosition"));
}

const WindowVerbs* BottomRateBar::GetWindowVerbs() const {
    static const WindowVerbs verbs = WindowVerbs::Of<BottomRateBar>({
        {"Show", &BottomRateBar::rise},
        {"Hide", &BottomRateBar::sink},
    });
    return &verbs;
}

void BottomRateBar::GoodCallback() {
    ServiceHooks::Analytics().SendEvent("BottomRateGood");
    QueueWindow("RateYesDialog", "Show", "Bottom");
    CloseSelf();
    // GUIUtils::ShowRatePopup reads this flag and returns false while it is off.
    MobilePrefs::Instance().SetRatePopupEnabled(false);
}

void BottomRateBar::BadCallback() {
    ServiceHooks::Analytics().SendEvent("BottomRateBad");
    QueueWindow("RateNoDialog", "Show", "Bottom");
    CloseSelf();
    MobilePrefs::Instance().SetRatePopupEnabled(false);
}

// Closing without an answer counts as one: no follow-up dialog is queued, but the popup is
// switched off all the same.
void BottomRateBar::CancelCallback() {
    ServiceHooks::Analytics().SendEvent("BottomRateClose");
    CloseSelf();
    MobilePrefs::Instance().SetRatePopupEnabled(false);
}

}  // namespace mz
