#include "board/NoTurnsPossibleShuffling.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/EventManager.h"
#include "foundation/T.h"
#include "foundation/WindowEvent.h"

namespace mz {

void NoTurnsPossibleShuffling::Load(const ComponentParams& params) {
    noTurnsPath_ = params.String("noTurnsText");
    shufflingPath_ = params.String("shufflingText");
    showTime = params.Float("showTime", showTime);
    hideDelay = params.Float("hideDelay", hideDelay);
}

void NoTurnsPossibleShuffling::Awake() {
    if (Transform* t = noTurnsPath_.empty() ? nullptr : transform().Find(noTurnsPath_))
        noTurnsText = t->gameObject().GetComponent<SpriteText>();
    if (Transform* t = shufflingPath_.empty() ? nullptr : transform().Find(shufflingPath_))
        shufflingText = t->gameObject().GetComponent<SpriteText>();
    if (SpriteText* text = noTurnsText.Get()) text->SetText(T::_("No Moves Possible"));
    if (SpriteText* text = shufflingText.Get()) text->SetText(T::_("Shuffling..."));
    ListenToWindowEvents();
}

const WindowVerbs* NoTurnsPossibleShuffling::GetWindowVerbs() const {
    static const WindowVerbs verbs = WindowVerbs::Of<NoTurnsPossibleShuffling>({
        {"Show", &NoTurnsPossibleShuffling::answerShow},
    });
    return &verbs;
}

void NoTurnsPossibleShuffling::answerShow() {
    isShown = true;
    timeLeft = showTime;
}

void NoTurnsPossibleShuffling::Update() {
    if (!isShown) return;
    timeLeft -= Time::deltaTime();
    if (timeLeft <= 0) {
        isShown = false;
        if (EventManager* bus = EventManager::Instance())
            bus->QueueEvent(WindowEvent("NoTurnsPossibleShuffling", "Hide"));
    }
}

}  // namespace mz
