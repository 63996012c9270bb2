/*
 * Forwards visibility callbacks from its own object to a tween elsewhere. The tween comes from a
 * reference, or from a path that Load stores and Awake resolves; with neither, the callbacks do
 * nothing.
 */
#include "animation/UIButtonTweenRendererProxy.h"

#include "animation/UIButtonTween.h"
#include "engine/CloneMap.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/toolkit/UIBinding.h"

namespace mz {

void UIButtonTweenRendererProxy::Load(const ComponentParams& params) {
    parentPath_ = params.String("parentTween", parentPath_);
}

void UIButtonTweenRendererProxy::RemapReferences(const CloneMap& map) {
    parentTween = map.Map(parentTween);
}

void UIButtonTweenRendererProxy::Awake() {
    // A reference that is already set wins over the path.
    if (parentTween || parentPath_.empty()) return;
    if (GameObject* o = UIBinding::ResolvePath(gameObject(), parentPath_))
        parentTween = o->GetComponent<UIButtonTween>();
}

void UIButtonTweenRendererProxy::OnBecameVisible() {
    if (UIButtonTween* t = parentTween.Get()) t->OnVisible();
}

void UIButtonTweenRendererProxy::OnBecameInvisible() {
    if (UIButtonTween* t = parentTween.Get()) t->OnInvisible();
}

}  // namespace mz
