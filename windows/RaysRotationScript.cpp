/*
 * Each "raysRotationZ" message sets the object's local rotation to the given angle instead of
 * adding to it, and resets x and y to zero.
 */
#include "windows/RaysRotationScript.h"

#include "engine/GameObject.h"

namespace mz {

void RaysRotationScript::raysRotationZ(float degrees) {
    gameObject().transform().SetLocalEulerAngles(Vector3(0, 0, degrees));
}

const MessageTable* RaysRotationScript::GetMessageTable() const {
    static const MessageTable table = MessageTable::Of<RaysRotationScript>({
        MessageTable::Entry<RaysRotationScript>("raysRotationZ", &RaysRotationScript::raysRotationZ),
    });
    return &table;
}

}  // namespace mz
