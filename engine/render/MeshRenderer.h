#pragma once
// Draws the mesh of the MeshFilter on the same object with its material.
//
// Visibility: a renderer is visible while it is enabled on an active object and its
// world bounds meet some camera's view (culling layers included). The render system
// updates the flag once per frame, before drawing (also headless), and calls
// OnBecameVisible / OnBecameInvisible on every component of the object when it changes.

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/Material.h"

namespace mz {

class MeshFilter;

class MeshRenderer final : public ComponentOf<MeshRenderer> {
public:
    MeshRenderer() = default;
    // A copy shares the material; it makes its own copy only when asked (material()).
    MeshRenderer(const MeshRenderer& o)
        : ComponentOf<MeshRenderer>(o), shared_(o.shared_), sortingOrder_(o.sortingOrder_) {}

    const std::shared_ptr<Material>& sharedMaterial() const { return shared_; }
    void SetSharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own copy of its material, made from the shared one on first
    // request (later requests return the same copy); setting it makes it shared too.
    const std::shared_ptr<Material>& material();
    void SetMaterial(std::shared_ptr<Material> m) { SetSharedMaterial(std::move(m)); }

    bool isVisible() const { return visible_; }
    // Sorting among equal depths, after the material's render queue.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int o) { sortingOrder_ = o; }

    // World-space bounds of the mesh (empty when there is no mesh).
    Bounds worldBounds() const;
    // The MeshFilter on the same object (the first one), or null: found once and kept
    // while it lives, as the render walk asks every frame.
    const MeshFilter* filter() const;

    // Parameters: "material" (name under assets/materials), "sortingOrder".
    void Load(const ComponentParams& params) override;

private:
    friend class RenderSystem;
    std::shared_ptr<Material> shared_;
    bool ownsCopy_ = false;
    bool visible_ = false;
    std::uint64_t seenPass_ = 0;  // the render system's last pass that saw it
    int sortingOrder_ = 0;
    mutable Ref<MeshFilter> filter_;
    // The world bounds as of the mesh's bounds stamp and the world matrix's version.
    Bounds worldBounds_;
    std::uint64_t boundsStampSeen_ = 0, worldVersionSeen_ = 0;
};

}  // namespace mz
