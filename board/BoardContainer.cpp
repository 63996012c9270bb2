/*
 * Shifts an object from its authored position by half the virtual screen: at 450 x 800, by (225,
 * -400, 0).
 */
#include "board/BoardContainer.h"

#include "engine/GameObject.h"
#include "screen/GUIManager.h"

namespace mz {

void BoardContainer::Awake() {
    GUIManager* screen = GUIManager::Instance();
    Transform& t = transform();
    t.SetLocalPosition(t.localPosition() + Vector3(screen->VirtualWidth() * 0.5f, -screen->VirtualHeight() * 0.5f, 0));
}

}  // namespace mz
