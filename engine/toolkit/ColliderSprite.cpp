/*
 * Holds the switch for fitted box colliders. Load only stores it, while the setter also runs the
 * sprite kind's UpdateCollider on a change.
 */
#include "engine/toolkit/ColliderSprite.h"

#include "engine/ComponentRegistry.h"

namespace mz {

void ColliderSprite::SetCreateBoxCollider(bool on) {
    if (on == createBoxCollider_) return;
    createBoxCollider_ = on;
    UpdateCollider();
}

void ColliderSprite::Load(const ComponentParams& params) {
    SpriteBase::Load(params);
    createBoxCollider_ = params.Bool("createBoxCollider", createBoxCollider_);
}

}  // namespace mz
