/*
 * Holds its own anchor but borrows GUIPosition's static arithmetic, so both components put an
 * object on the same point.
 */
#include "screen/SidePositionScript.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace mz {

void SidePositionScript::Load(const ComponentParams& params) {
    position = ReadScreenPosition(params, "position", position);
}

void SidePositionScript::Awake() {
    transform().SetLocalPosition(GUIPosition::GetPosition(transform(), position));
}

}  // namespace mz
