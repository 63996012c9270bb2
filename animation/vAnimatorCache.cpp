/*
 * Holds merged frames per animation and opaque copies per material in maps keyed by address,
 * filling an entry on its first request. Callers reach both through Instance(), which creates the
 * shared object whenever the reference is empty.
 */
#include "animation/vAnimatorCache.h"

#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace mz {

Ref<vAnimatorCache> vAnimatorCache::instance;

vAnimatorCache::vAnimatorCachedAnimation::vAnimatorCachedAnimation(std::shared_ptr<const vAnimationData> a)
    : anim(std::move(a)), batches(kInitialSlots) {}

std::shared_ptr<const vAnimationBatch> vAnimatorCache::vAnimatorCachedAnimation::GetBatchedFrame(int frame) const {
    if (frame < 0 || static_cast<size_t>(frame) >= batches.size()) return nullptr;
    return batches[static_cast<size_t>(frame)];
}

void vAnimatorCache::vAnimatorCachedAnimation::SetBatchedFrame(int frame,
                                                               std::shared_ptr<const vAnimationBatch> batch) {
    // A negative frame is dropped before the casts below could turn it into a huge index. Frame
    // 2500 takes 1024 slots to 4096 in two doublings.
    if (frame < 0) return;
    while (static_cast<size_t>(frame) >= batches.size()) batches.resize(batches.empty() ? 1 : batches.size() * 2);
    batches[static_cast<size_t>(frame)] = std::move(batch);
}

vAnimatorCache* vAnimatorCache::Instance() {
    if (!instance) instance = GameObject::Create("vAnimatorCache")->AddComponent<vAnimatorCache>();
    return instance.Get();
}

std::shared_ptr<vAnimatorCache::vAnimatorCachedAnimation> vAnimatorCache::GetBatchedAnimation(
    std::string_view, const std::shared_ptr<const vAnimationData>& anim) {
    auto& slot = batches[anim.get()];
    // The store shares ownership of its animation, so the address used as key cannot be reused
    // while the entry exists.
    if (!slot) slot = std::make_shared<vAnimatorCachedAnimation>(anim);
    return slot;
}

std::shared_ptr<Material> vAnimatorCache::GetOpaqueMaterial(const std::shared_ptr<Material>& mat) {
    if (!mat) return nullptr;
    OpaqueCopy& entry = opaqueMaterials[mat.get()];
    if (!entry.copy) {
        entry.source = mat;
        entry.copy = std::make_shared<Material>(*mat);
        entry.copy->SetShader(Shader::Find("Unlit/Texture"));
    }
    return entry.copy;
}

void vAnimatorCache::safeDestroy() {
    // Only the registered instance clears the reference; destroying another one leaves it alone.
    if (instance.Get() == this) instance.Reset();
}

}  // namespace mz
