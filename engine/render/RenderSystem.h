#pragma once
// Once per frame (the world's render phase): cameras by depth; for each, the visible
// renderers it sees, sorted back to front (larger z first, then material render queue,
// then sorting order, then hierarchy order); vertices transformed to target pixels and
// merged into as few batches as texture and blend state allow. Visibility flags and
// their callbacks are updated first, with or without a back end (headless).

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/render/RenderBackend.h"

namespace mz {

class World;
class MeshRenderer;

struct RenderStats {
    int drawCalls = 0;    // batches handed to the back end
    int renderers = 0;    // renderers drawn
    int triangles = 0;
};

class RenderSystem {
public:
    // A null back end only updates visibility (headless without pictures).
    explicit RenderSystem(RenderBackend* backend = nullptr) : backend_(backend) {}
    void SetBackend(RenderBackend* backend) { backend_ = backend; }

    // Installs this system as the world's render hook.
    void Attach(World& world);
    void Render(World& world);
    const RenderStats& lastStats() const { return stats_; }

private:
    RenderBackend* backend_;
    RenderStats stats_;
    std::vector<Ref<MeshRenderer>> visibleLast_;
};

}  // namespace mz
