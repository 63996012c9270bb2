/*
 * Sets the notice's two translated texts on waking and then works as a one-shot timer. A "Show"
 * event arms it, Update counts the time down, and on expiry it queues "Hide" on the event bus and
 * disarms itself.
 */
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
    paths_.Read(params, {"noTurnsText", "shufflingText"});
    showTime = params.Float("showTime", showTime);
    hideDelay = params.Float("hideDelay", hideDelay);
}

void NoTurnsPossibleShuffling::Awake() {
    paths_.Bind(gameObject(), "noTurnsText", noTurnsText);
    paths_.Bind(gameObject(), "shufflingText", shufflingText);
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
    // A "Show" that arrives during the countdown restarts it at the full time.
    timeLeft = showTime;
}

void NoTurnsPossibleShuffling::Update() {
    if (!isShown) return;
    timeLeft -= Time::deltaTime();
    // With a show time of 0 the "Hide" goes out on the first update after "Show".
    if (timeLeft <= 0) {
        // Cleared with the expiry, so one countdown queues one "Hide" and not one per frame.
        isShown = false;
        if (EventManager* bus = EventManager::Instance())
            bus->QueueEvent(WindowEvent("NoTurnsPossibleShuffling", "Hide"));
    }
}

}  // namespace mz
