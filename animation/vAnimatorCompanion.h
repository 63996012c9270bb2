#pragma once
// What the animator's companion components (vAnimatorPlay, vAnimatorQueue) share: the
// animator they drive, set in code or named in scene data by the path of its object
// ("animator"; "" is the companion's own object) and found when the companion wakes;
// a copy points at the copied animator.

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace mz {

class vAnimator;

class vAnimatorCompanion : public Component {
public:
    Ref<vAnimator> animator;

    // Parameters: "animator" (path to the animator's object).
    void Load(const ComponentParams& params) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    // Finds the named animator unless one is set already.
    void Awake() override;

private:
    bool hasAnimatorPath_ = false;
    std::string animatorPath_;
};

}  // namespace mz
