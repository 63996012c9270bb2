/*
 * Destroys the whole game object on waking, not just this component.
 */
#include "gui/SettingsIos.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace mz {

void SettingsIos::Awake() {
    gameObject().world().Destroy(&gameObject());
}

}  // namespace mz
