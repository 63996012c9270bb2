/*
 * Replaces the object's scale with a single factor: a virtual width of 1704 gives 1704 / 1280 *
 * 1.05, about 1.4.
 */
#include "screen/StretchToWidth.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "screen/GUIManager.h"

namespace mz {

void StretchToWidth::Awake() {
    GUIManager& screen = *GUIManager::Instance();
    const float s = screen.VirtualWidth() / screen.DesignWidth() * 1.05f;
    transform().SetLocalScale(Vector3(s));
}

}  // namespace mz
