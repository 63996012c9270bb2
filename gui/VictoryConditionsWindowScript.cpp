/*
 * Sets the title once on waking and then waits for "Init", which swaps in the level to hold.
 */
#include "gui/VictoryConditionsWindowScript.h"

#include "data/GameUtils.h"
#include "engine/ComponentRegistry.h"
#include "engine/toolkit/ScenePaths.h"
#include "foundation/EventManager.h"
#include "foundation/T.h"
#include "foundation/WindowEvent.h"

namespace mz {

void VictoryConditionsWindowScript::Load(const ComponentParams& params) {
    titlePath_ = params.String("titleText");
    // This sets the number alone: level() stays null until an "Init" looks a level up.
    levelId = params.Int("levelId", levelId);
}

void VictoryConditionsWindowScript::Awake() {
    SafeEventListener::Awake();
    ScenePaths::BindPath(titleText, gameObject(), titlePath_);
    if (titleText) titleText->SetText(T::_("Goals"));
    ListenToWindowEvents();
}

const WindowVerbs* VictoryConditionsWindowScript::GetWindowVerbs() const {
    static const WindowVerbs verbs = WindowVerbs::Of<VictoryConditionsWindowScript>({
        {"Init", &VictoryConditionsWindowScript::answerInit},
    });
    return &verbs;
}

void VictoryConditionsWindowScript::answerInit(const WindowEvent& e) {
    levelId = e.param;
    // Replaces the pointer that level() returns by reference, so a caller that must keep the
    // earlier level needs its own copy of the shared_ptr.
    level_ = GameUtils::GetLevel(levelId);
}

}  // namespace mz
