/*
 * Gives its object the name under which SettingsWindow::ShowWindow queues the "Show" event.
 */
#include "gui/SettingsAndroid.h"

#include "engine/GameObject.h"

namespace mz {

void SettingsAndroid::Awake() {
    gameObject().SetName("SettingsWindow");
}

}  // namespace mz
