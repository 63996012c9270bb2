/*
 * Takes GUIPosition's centring offset, so children can be laid out in design canvas coordinates.
 */
#include "screen/GUIWindowContainer.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "screen/GUIPosition.h"

namespace mz {

void GUIWindowContainer::Awake() {
    transform().SetLocalPosition(GUIPosition::GetPosition(transform(), ScreenPosition::MobileWindowCont));
}

}  // namespace mz
