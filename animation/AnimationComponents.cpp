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
    registry.Register<vAnimationCollection>("vAnimationCollection");
    registry.Register<vAnimator>("vAnimator");
    registry.Register<vAnimatorPlay>("vAnimatorPlay");
    registry.Register<vAnimatorQueue>("vAnimatorQueue");
    registry.Register<vAnimatorChangeOpaque>("vAnimatorChangeOpaque");
    registry.Register<UIButtonTween>("UIButtonTween");
    registry.Register<UIButtonTweenOver>("UIButtonTweenOver");
    registry.Register<UIButtonTweenRendererProxy>("UIButtonTweenRendererProxy");
}

}  // namespace mz
