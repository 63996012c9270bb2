/*
 * Links a renderer to its material and to the mesh beside it, copying the material only when
 * material() is called.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace mz {

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    shared_ = std::move(m);
    // Forgets any earlier private copy, so the next material() call copies `m` instead of handing
    // out the shared object.
    ownsCopy_ = false;
}

const std::shared_ptr<Material>& MeshRenderer::material() {
    if (!ownsCopy_ && shared_) {
        shared_ = std::make_shared<Material>(*shared_);
        ownsCopy_ = true;
    }
    return shared_;
}

const MeshFilter* MeshRenderer::filter() const {
    if (const MeshFilter* f = filter_.Get()) return f;
    auto* f = gameObject().GetComponent<MeshFilter>();
    // A miss is not remembered, so a filter added later is found by the next call.
    if (f) filter_ = f;
    return f;
}

Bounds MeshRenderer::worldBounds() const {
    const MeshFilter* filter = this->filter();
    // Without a mesh the box has no size and sits at the object's position.
    if (!filter || !filter->sharedMesh()) return Bounds(gameObject().transform().position(), Vector3(0.0f));
    return filter->sharedMesh()->bounds().Transformed(gameObject().transform().localToWorldMatrix());
}

void MeshRenderer::Load(const ComponentParams& params) {
    if (params.Has("material")) {
        const std::string name = params.String("material");
        auto m = Material::Load(name);
        if (!m) params.Fail("material '" + name + "' cannot be loaded");
        SetSharedMaterial(m);
    }
    sortingOrder_ = params.Int("sortingOrder", 0);
}

}  // namespace mz
