/*
 * Keeps the animator's path from loading until waking, where a reference that is already set wins
 * over it.
 */
#include "animation/vAnimatorCompanion.h"

#include "animation/vAnimator.h"
#include "engine/CloneMap.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/toolkit/UIBinding.h"

namespace mz {

void vAnimatorCompanion::Load(const ComponentParams& params) {
    // Presence is stored apart from the text, because an empty path is also a valid one.
    hasAnimatorPath_ = params.Has("animator");
    animatorPath_ = params.String("animator");
}

void vAnimatorCompanion::RemapReferences(const CloneMap& map) {
    animator = map.Map(animator);
}

void vAnimatorCompanion::Awake() {
    if (animator || !hasAnimatorPath_) return;
    if (GameObject* o = UIBinding::ResolvePath(gameObject(), animatorPath_)) animator = o->GetComponent<vAnimator>();
}

}  // namespace mz
