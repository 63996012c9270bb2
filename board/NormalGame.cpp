#include "board/NormalGame.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "foundation/EventManager.h"
#include "foundation/WindowEvent.h"

namespace mz {

void NormalGame::Awake() {
    if (EventManager* bus = EventManager::Instance()) bus->AddListener(this, WindowEvent::kEventName);
}

void NormalGame::HandleEvent(const IEvent& e) {
    const auto* w = e.As<WindowEvent>();
    if (!w || w->name != gameObject().name() || w->action != "Destroy") return;
    gameObject().world().Destroy(&gameObject());
}

}  // namespace mz
