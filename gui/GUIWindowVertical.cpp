/*
 * Moves a window in from above or below and returns it to the same side, parking it far away while
 * hidden. Show and Hide update the flag, the open-window list and the shadow at the start of the
 * motion; only the parking waits for the tween to call onHideDone. The verbs are the inherited
 * ones, so a callback sent with "Show" is not kept here. Hiding stretches the content in x, and
 * Unstretch undoes that on each path back to a show.
 */
#include "gui/GUIWindowVertical.h"

#include "animation/vTween.h"
#include "animation/vTweenParams.h"
#include "engine/ComponentRegistry.h"
#include "engine/toolkit/ScenePaths.h"
#include "gui/GUIWindowBg.h"
#include "screen/GUIManager.h"

namespace mz {

using Ease = vEasing::EaseType;

namespace {
constexpr float kParked = 10000;

Ease ReadEase(const ComponentParams& params, std::string_view key, Ease fallback) {
    const int id = params.Int(key, static_cast<int>(fallback));
    // The id for none is the upper end of the valid range and selects the built-in ease. Values
    // such as -1 go to Fail before the cast.
    if (id < 0 || id > static_cast<int>(Ease::none)) params.Fail("ease id out of range");
    return static_cast<Ease>(id);
}
}  // namespace

void GUIWindowVertical::Load(const ComponentParams& params) {
    GUIWindow::Load(params);
    moveFromTop = params.Bool("moveFromTop", moveFromTop);
    showShadow = params.Bool("showShadow", showShadow);
    animationTime = params.Float("animationTime", animationTime);
    easeIn = ReadEase(params, "easeIn", easeIn);
    easeOut = ReadEase(params, "easeOut", easeOut);
    // When the parameter is absent, the list of paths stays as it is.
    if (auto paths = params.Strings("stretchObjects", "stretchObjects must be a list of paths"))
        stretchPaths_ = std::move(*paths);
}

void GUIWindowVertical::Awake() {
    // The GUI manager must exist before this window wakes, since it is used without a test.
    GUIManager& gm = *GUIManager::Instance();
    const float z = transform().localPosition().z;
    transform().SetLocalPosition({kParked, kParked, z});
    const float parentY = transform().parent() ? transform().parent()->localPosition().y : 0.0f;
    // From the top, the parent's own offset is taken off: with a design height of 800 and a parent
    // at y = 100, the local y is 700, which the parent brings back to 800. From below, a virtual
    // height of 1000 gives -1100.
    originalPositionShow =
        moveFromTop ? Vector3(0, gm.DesignHeight() - parentY, z) : Vector3(0, -1.1f * gm.VirtualHeight(), z);
    finalPosition = {0, 0, z};
    for (const auto& path : stretchPaths_)
        if (GameObject* o = ScenePaths::FindObject(gameObject(), path)) stretchObjects.emplace_back(o);
    // A virtual width of 1200 on a design width of 1000 gives 1.2 + 0.01 = 1.21; the small surplus
    // makes the object slightly wider than the exact ratio. The scale applies to all axes, not
    // just to x.
    const float s = gm.VirtualWidth() / gm.DesignWidth() + 0.01f;
    for (const auto& o : stretchObjects)
        if (o) o->transform().SetLocalScale(Vector3(s));
    GUIWindow::Awake();
}

const MessageTable* GUIWindowVertical::GetMessageTable() const {
    static const MessageTable table = MessageTable::Of<GUIWindowVertical>({
        MessageTable::Entry<GUIWindowVertical>("WindowClose", &GUIWindowVertical::WindowClose),
        MessageTable::Entry<GUIWindowVertical>("onHideDone", &GUIWindowVertical::onHideDone),
    });
    return &table;
}

void GUIWindowVertical::stopMotion() {
    vTween::Stop(&gameObject());
    if (GameObject* cont = windowCont.Get()) vTween::Stop(cont);
}

void GUIWindowVertical::Show(bool animate) {
    if (isShown) return;
    // Stops a running hide before its onHideDone can park the window again.
    stopMotion();
    Unstretch();  // a hide stopped half-way leaves its stretch, and no show motion changes x
    if (animate) {
        const Ease ease = easeIn == Ease::none ? Ease::easeOutBounceGUI : easeIn;
        vTween::AddTween(&gameObject(),
                         vTweenParams::Build3(originalPositionShow, finalPosition, timeIn(), ease, "vtuLocalPosition"));
        // The squash is timed for the built-in bounce. defaultMotion implies that animationTime is
        // not set, so ANIM_TIME_IN equals timeIn() here.
        if (defaultMotion())
            if (GameObject* cont = windowCont.Get())
                vTween::AddTween(
                    cont, vTweenParams::BuildF(0.8f, 1, ANIM_TIME_IN, Ease::easeOutBounceGUIScale, "vtuLocalScaleY"));
    } else {
        transform().SetLocalPosition(finalPosition);
    }
    // Must pair with the HideShadow in Hide: changing showShadow or windowBg while the window is
    // shown would upset the shadow's record of depths.
    if (showShadow && windowBg) windowBg->ShowShadow(gameObject());
    isShown = true;
    OnWindowOpen(this);
}

void GUIWindowVertical::Hide(bool animate) {
    if (!isShown) return;
    stopMotion();
    if (animate) {
        const Ease ease = easeOut == Ease::none ? Ease::easeInQuad : easeOut;
        // The way out ends where the way in began, so moveFromTop decides both directions.
        vTween::AddTween(&gameObject(), vTweenParams::Build3(finalPosition, originalPositionShow, timeOut(), ease,
                                                             "vtuLocalPosition", "onHideDone"));
        if (defaultMotion())
            if (GameObject* cont = windowCont.Get())
                vTween::AddTween(cont,
                                 vTweenParams::BuildF(1, 1.1f, ANIM_TIME_OUT, Ease::easeInSine, "vtuLocalScaleX"));
    } else {
        transform().SetLocalPosition(originalPositionShow);
        // Without a tween nothing else would call this, and the window would stay at its start
        // position instead of being parked.
        onHideDone();
    }
    // Set before the slide ends, so a second Hide is ignored and a Show can turn the window round.
    isShown = false;
    OnWindowClose(this);
    if (showShadow && windowBg) windowBg->HideShadow();
}

void GUIWindowVertical::onHideDone() {
    // The local z survives the parking, so the window keeps its place in the depth order for the
    // next show.
    const float z = transform().localPosition().z;
    transform().SetLocalPosition({kParked, kParked, z});
    // The hide's stretch must not carry into the next show (which never resets x).
    if (GameObject* cont = windowCont.Get()) vTween::Stop(cont);
    Unstretch();
}

void GUIWindowVertical::Unstretch() {
    if (GameObject* cont = windowCont.Get()) {
        // Only x is replaced, which leaves y to the squash tween and z as it was.
        Vector3 s = cont->transform().localScale();
        s.x = 1;
        cont->transform().SetLocalScale(s);
    }
}

void GUIWindowVertical::WindowClose() {
    Hide(true);
}

}  // namespace mz
