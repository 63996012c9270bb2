/*
 * Leaves the event bus on destruction, before the derived clean-up runs, and does neither once the
 * quit was announced.
 */
#include "foundation/SafeEventListener.h"

#include "foundation/EventManager.h"

namespace mz {

void SafeEventListener::OnDestroy() {
    if (!isQuitting) safeDestroy();
}

void SafeEventListener::OnApplicationQuit() {
    isQuitting = true;
}

void SafeEventListener::safeDestroy() {
    if (EventManager* bus = EventManager::Instance()) bus->RemoveAllListeners(this);
    safeDestroyInner();
}

}  // namespace mz
