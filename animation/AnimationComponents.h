#pragma once

namespace mz {
class ComponentRegistry;
// "vAnimationCollection", "vAnimator", "vAnimatorPlay", "vAnimatorQueue",
// "vAnimatorChangeOpaque", "UIButtonTween", "UIButtonTweenOver", "UIButtonTweenRendererProxy".
// Tweens, sequences and the frame cache are made by code only.
void RegisterAnimationComponents(ComponentRegistry& registry);
}  // namespace mz
