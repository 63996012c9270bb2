/*
 * Works out two resting places when the panel wakes, then moves it between them by a tween or a
 * snap. Both ends are fixed in Awake, so changing position or height afterwards does not alter the
 * slides. The shown flag follows the request, not the motion: it flips as soon as a slide starts.
 */
#include "gui/SidePanelScript.h"

#include <any>

#include "animation/vTween.h"
#include "animation/vTweenParams.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "foundation/EventManager.h"
#include "foundation/WindowEvent.h"
#include "screen/GUIPosition.h"

namespace mz {

using Ease = vEasing::EaseType;

void SidePanelScript::Load(const ComponentParams& params) {
    position = ReadScreenPosition(params, "position", position);
    height = params.Float("height", height);
}

void SidePanelScript::Awake() {
    SafeEventListener::Awake();
    const float z = transform().localPosition().z;
    transform().SetLocalPosition({10000, 10000, z});
    finalPosition = GUIPosition::GetPosition(transform(), position);
    originalPositionShow = GUIPosition::GetFinalPosition(transform(), position, height, height);
    ListenToWindowEvents();
    // Has to follow both position lookups, since it snaps straight to finalPosition. Passing true
    // would slide the panel in at start instead.
    Show(false);
}

const WindowVerbs* SidePanelScript::GetWindowVerbs() const {
    static const WindowVerbs verbs = WindowVerbs::Of<SidePanelScript>({
        {"Show", &SidePanelScript::Show},
        {"Hide", &SidePanelScript::Hide},
        {"IsShown", &SidePanelScript::IsShown},
    });
    return &verbs;
}

void SidePanelScript::Show(bool animate) {
    if (animate) {
        if (isShown) return;
        vTween::Stop(&gameObject());
        // The tween is given the hidden end as its start, not the panel's current place, even when
        // it cuts off a hide halfway.
        vTween::AddTween(&gameObject(), vTweenParams::Build3(originalPositionShow, finalPosition, ANIM_TIME_IN,
                                                             Ease::easeInSine, "vtuLocalPosition"));
    } else {
        // A slide still running would carry the panel away from where it snapped.
        vTween::Stop(&gameObject());
        transform().SetLocalPosition(finalPosition);
    }
    isShown = true;
}

void SidePanelScript::Hide(bool animate) {
    if (animate) {
        // A second animated Hide during the slide ends here, because the flag is already false,
        // and leaves the running tween alone.
        if (!isShown) return;
        vTween::Stop(&gameObject());
        vTween::AddTween(&gameObject(), vTweenParams::Build3(finalPosition, originalPositionShow, ANIM_TIME_OUT,
                                                             Ease::easeOutSine, "vtuLocalPosition"));
    } else {
        vTween::Stop(&gameObject());
        transform().SetLocalPosition(originalPositionShow);
    }
    isShown = false;
}

}  // namespace mz
