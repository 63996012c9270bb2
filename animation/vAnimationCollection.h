#pragma once
// The component that holds an animation collection for the animators that point at it.
// The data is shared and never changed: every instance of a template reads the same
// records, so merged frames are baked once for all of them.

#include <memory>

#include "animation/vAnimationCollectionDefinition.h"
#include "engine/Component.h"

namespace mz {

class vAnimationCollection : public ComponentOf<vAnimationCollection> {
public:
    std::shared_ptr<const vAnimationCollectionDefinition> data;

    // Parameters: "file": the collection's name under assets/animations (no ".json");
    // "variant": a name of its own for hierarchies that show other sprites (see
    // vAnimationCollectionFile). A missing collection leaves data null (logged by the loader).
    void Load(const ComponentParams& params) override;
};

}  // namespace mz
