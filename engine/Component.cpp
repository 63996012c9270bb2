/*
 * Switches a component on or off, leaving activation to the owner's World; while the owner is
 * inactive or the component is being destroyed, only the flag changes.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace mz {

Transform& Component::transform() const {
    return owner_->transform();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!owner_ || !owner_->activeInHierarchy() || destroying_) return;
    if (on)
        owner_->world().ActivateComponent(*this);
    else
        owner_->world().DeactivateComponent(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabledState_ && !destroying_;
}

}  // namespace mz
