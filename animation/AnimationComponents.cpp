/*
 * Enters the animation and button-tween component classes into the registry passed in, all in one
 * call that keeps no state of its own.
 */
#include "animation/AnimationComponents.h"

#include "animation/UIButtonTween.h"
#include "animation/UIButtonTweenOver.h"
#include "animation/UIButtonTweenRendererProxy.h"
#include "animation/vAnimationCollection.h"
#include "animation/vAnimator.h"
#include "animation/vAnimatorChangeOpaque.h"
#include "animation/vAnimatorPlay.h"
#include "animation/vAnimatorQueue.h"
#include "engine/ComponentRegistry.h"

namespace mz {

void RegisterAnimationComponents(ComponentRegistry& registry) {
    MZ_REGISTER_COMPONENT(registry, vAnimationCollection);
    MZ_REGISTER_COMPONENT(registry, vAnimator);
    MZ_REGISTER_COMPONENT(registry, vAnimatorPlay);
    MZ_REGISTER_COMPONENT(registry, vAnimatorQueue);
    MZ_REGISTER_COMPONENT(registry, vAnimatorChangeOpaque);
    // UIButtonTweenCore has no entry: it is abstract, so what gets registered is the classes
    // derived from it.
    MZ_REGISTER_COMPONENT(registry, UIButtonTween);
    MZ_REGISTER_COMPONENT(registry, UIButtonTweenOver);
    MZ_REGISTER_COMPONENT(registry, UIButtonTweenRendererProxy);
}

}  // namespace mz
