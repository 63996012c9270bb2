/*
 * Slides a window in from the left and out to the right, and parks it far away in between. Show
 * and Hide set the flag, the open-window list and the shadow at once, while the tweens carry on
 * and report back by name to onShowDone and onHideDone. A callback handed over with the "Show" or
 * "SetCallback" verb is run once by the next Hide, as the motion begins. The close button goes
 * through the event bus and comes back as the "Hide" verb.
 */
#include "gui/GUIWindowHorizontal.h"

#include <any>

#include "animation/vTween.h"
#include "animation/vTweenParams.h"
#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"
#include "foundation/EventManager.h"
#include "foundation/ThreadsafeTimer.h"
#include "gui/GUIWindowBg.h"
#include "screen/GUIManager.h"

namespace mz {

using Ease = vEasing::EaseType;

namespace {
// Where hidden windows wait, far outside the canvas.
constexpr float kParked = 10000;
}  // namespace

void GUIWindowHorizontal::Load(const ComponentParams& params) {
    GUIWindow::Load(params);
    showShadow = params.Bool("showShadow", showShadow);
    animationTime = params.Float("animationTime", animationTime);
}

void GUIWindowHorizontal::Awake() {
    // The local z is carried into every position below, since CloseTopmostWindow and the shadow
    // order windows by depth.
    const float z = transform().localPosition().z;
    transform().SetLocalPosition({kParked, kParked, z});
    const float vw = GUIManager::Instance()->VirtualWidth();
    // With a virtual width of 1000 the window enters at x = -1200, rests at 0 and leaves towards
    // 1200. The extra fifth keeps a window up to 1.4 screens wide, centred on its origin, out of
    // sight at both ends.
    originalPositionShow = {-1.2f * vw, 0, z};
    hidePosition = {1.2f * vw, 0, z};
    finalPosition = {0, 0, z};
    GUIWindow::Awake();
}

const MessageTable* GUIWindowHorizontal::GetMessageTable() const {
    static const MessageTable table = MessageTable::Of<GUIWindowHorizontal>({
        MessageTable::Entry<GUIWindowHorizontal>("WindowClose", &GUIWindowHorizontal::WindowClose),
        MessageTable::Entry<GUIWindowHorizontal>("onShowDone", &GUIWindowHorizontal::onShowDone),
        MessageTable::Entry<GUIWindowHorizontal>("onHideDone", &GUIWindowHorizontal::onHideDone),
    });
    return &table;
}

const WindowVerbs* GUIWindowHorizontal::GetWindowVerbs() const {
    // The base verbs are extended here; "Show" gets a handler that takes the whole event, because
    // the plain Show(bool) would lose the callback.
    static const WindowVerbs verbs = WindowVerbs::Of<GUIWindowHorizontal>(
        GUIWindow::GetWindowVerbs(), {
                                         {"Show", &GUIWindowHorizontal::showAndKeepCallback},
                                         {"SetCallback", &GUIWindowHorizontal::keepCallback},
                                     });
    return &verbs;
}

void GUIWindowHorizontal::showAndKeepCallback(const WindowEvent& e) {
    // Stored even if the window is already shown and Show returns early. A "Show" without a
    // callback clears an earlier one, so "SetCallback" has to come after "Show".
    callback = e.callback;
    Show(e.animate);
}

void GUIWindowHorizontal::keepCallback(const WindowEvent& e) {
    callback = e.callback;
}

// The window's own motion and its content's squash: a motion left running in either
// direction would undo a jump made without animation.
void GUIWindowHorizontal::stopMotion() {
    vTween::Stop(&gameObject());
    if (GameObject* cont = windowCont.Get()) vTween::Stop(cont);
}

void GUIWindowHorizontal::Show(bool animate) {
    if (isShown) return;
    // A hide still running would otherwise reach onHideDone and park the window that is being
    // shown.
    stopMotion();
    if (animate) {
        const float t = timeIn();
        vTween::AddTween(&gameObject(), vTweenParams::Build3(originalPositionShow, finalPosition, t,
                                                             Ease::easeOutBounceGUI, "vtuLocalPosition", "onShowDone"));
        if (GameObject* cont = windowCont.Get()) {
            // The content starts wide and flat, at 1.2 by 0.8, and settles at 1 by 1 in the same
            // time as the slide.
            vTween::AddTween(cont, vTweenParams::BuildF(1.2f, 1, t, Ease::easeOutBounceGUIScale, "vtuLocalScaleX"));
            vTween::AddTween(cont, vTweenParams::BuildF(0.8f, 1, t, Ease::easeOutBounceGUIScale, "vtuLocalScaleY"));
        }
    } else {
        transform().SetLocalPosition(finalPosition);
        if (GameObject* cont = windowCont.Get()) cont->transform().SetLocalScale(Vector3(1.0f));
    }
    // Hide tests the same two fields, so they must not change while the window is shown, or the
    // shadow's list of depths no longer matches the windows.
    if (showShadow && windowBg) windowBg->ShowShadow(gameObject());
    isShown = true;
    OnWindowOpen(this);
}

void GUIWindowHorizontal::onShowDone() {
    // One timer step later: the scale ease leaves a small overshoot at its end.
    ThreadsafeTimer::Instance()->Later(0.0001f, ThreadsafeTimer::Callback::Of(this, [this] {
                                           // The content is looked up when the timer fires, not
                                           // when it is set.
                                           if (GameObject* cont = windowCont.Get())
                                               cont->transform().SetLocalScale(Vector3(1.0f));
                                       }));
}

void GUIWindowHorizontal::Hide(bool animate) {
    if (!isShown) return;
    stopMotion();
    if (animate) {
        const float t = timeOut();
        vTween::AddTween(&gameObject(), vTweenParams::Build3(finalPosition, hidePosition, t, Ease::easeInSine,
                                                             "vtuLocalPosition", "onHideDone"));
        if (GameObject* cont = windowCont.Get())
            vTween::AddTween(cont, vTweenParams::BuildF(1, 1.1f, t, Ease::easeInSine, "vtuLocalScaleX"));
    } else {
        // onHideDone parks the window straight away, so this position does not last.
        transform().SetLocalPosition(originalPositionShow);
        onHideDone();
    }
    // From here a Show is accepted again, even while the window is still sliding out.
    isShown = false;
    OnWindowClose(this);
    if (showShadow && windowBg) windowBg->HideShadow();
    if (callback) {
        // The callback is moved out and the field emptied before the call, so it runs only once,
        // and a callback that shows this window again can store a new one without losing it. For
        // the same reason it comes last, after the flag, list and shadow are up to date.
        auto cb = std::move(callback);
        callback = nullptr;
        cb(std::any());
    }
}

void GUIWindowHorizontal::onHideDone() {
    const float z = transform().localPosition().z;
    transform().SetLocalPosition({kParked, kParked, z});
    // Parked content is at rest: the next show, whichever kind, starts unstretched.
    if (GameObject* cont = windowCont.Get()) {
        // The stretch is a tween of its own and may still have a step to run when the slide
        // reports its end.
        vTween::Stop(cont);
        cont->transform().SetLocalScale(Vector3(1.0f));
    }
}

void GUIWindowHorizontal::WindowClose() {
    // The event is addressed by object name and does nothing when there is no event manager.
    if (EventManager* bus = EventManager::Instance()) bus->TriggerEvent(WindowEvent(gameObject().name(), "Hide", true));
}

}  // namespace mz
