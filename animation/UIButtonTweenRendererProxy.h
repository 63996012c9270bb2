#pragma once
// Passes the on-screen state of the renderer on its object to a UIButtonTween whose own
// object has no renderer.

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace mz {

class UIButtonTween;

class UIButtonTweenRendererProxy : public ComponentOf<UIButtonTweenRendererProxy> {
public:
    Ref<UIButtonTween> parentTween;

    void OnBecameVisible() override;
    void OnBecameInvisible() override;

    // Parameters: "parentTween" (path to the tween's object, see UIBinding paths).
    void Load(const ComponentParams& params) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override;

private:
    std::string parentPath_;
};

}  // namespace mz
