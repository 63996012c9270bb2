#pragma once
// Merged frames of batching keyframe animators, shared by every animator of the same
// collection: a frame index of an animation is merged once for the whole run. Also
// hands out one opaque copy per material. One per run, on the scene object
// "vAnimatorCache", made on first use; nothing is evicted.

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "animation/vAnimationBatch.h"
#include "animation/vAnimationData.h"
#include "engine/Ref.h"
#include "foundation/SafeDestroyScript.h"

namespace mz {

class Material;

class vAnimatorCache : public SafeDestroyScript {
public:
    // The merged frames of one animation by frame index; an empty slot is not baked yet.
    class vAnimatorCachedAnimation {
    public:
        static constexpr size_t kInitialSlots = 1024;  // 20.48 s at 50 fps

        explicit vAnimatorCachedAnimation(std::shared_ptr<const vAnimationData> anim);
        // Null when the slot is empty or beyond the slots.
        std::shared_ptr<const vAnimationBatch> GetBatchedFrame(int frame) const;
        // Doubles the slots until frame fits.
        void SetBatchedFrame(int frame, std::shared_ptr<const vAnimationBatch> batch);
        size_t SlotCount() const { return batches.size(); }

        std::shared_ptr<const vAnimationData> anim;
        std::vector<std::shared_ptr<const vAnimationBatch>> batches;
    };

    // The live cache, made (with its object) when there is none.
    static vAnimatorCache* Instance();

    // The one store of anim, made on first request. `name` (the collection object's)
    // is not part of the key.
    std::shared_ptr<vAnimatorCachedAnimation> GetBatchedAnimation(std::string_view name,
                                                                  const std::shared_ptr<const vAnimationData>& anim);
    // A copy of mat with the opaque textured shader, made once per material.
    std::shared_ptr<Material> GetOpaqueMaterial(const std::shared_ptr<Material>& mat);

    std::map<const vAnimationData*, std::shared_ptr<vAnimatorCachedAnimation>> batches;
    struct OpaqueCopy {
        std::shared_ptr<Material> source;  // kept so its address stays a valid key
        std::shared_ptr<Material> copy;
    };
    std::map<const Material*, OpaqueCopy> opaqueMaterials;

protected:
    void safeDestroy() override;

private:
    static Ref<vAnimatorCache> instance;
};

}  // namespace mz
