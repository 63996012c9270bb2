#include "gui/VictoryConditionsWindowScript.h"

#include "data/GameUtils.h"
#include "engine/ComponentRegistry.h"
#include "foundation/EventManager.h"
#include "foundation/T.h"
#include "foundation/WindowEvent.h"
#include "gui/SceneRefs.h"

namespace mz {

void VictoryConditionsWindowScript::Load(const ComponentParams& params) {
    titlePath_ = params.String("titleText");
    levelId = params.Int("levelId", levelId);
}

void VictoryConditionsWindowScript::Awake() {
    SafeEventListener::Awake();
    SceneRefs::Bind(titleText, gameObject(), titlePath_);
    if (titleText) titleText->SetText(T::_("Goals"));
    EventManager::Instance()->AddListener(this, WindowEvent::kEventName);
}

void VictoryConditionsWindowScript::HandleEvent(const IEvent& e) {
    const auto* w = e.As<WindowEvent>();
    if (!w || w->name != gameObject().name() || w->action != "Init") return;
    levelId = w->param;
    level_ = GameUtils::GetLevel(levelId);
}

}  // namespace mz
