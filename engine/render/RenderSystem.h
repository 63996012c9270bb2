#pragma once
// Once per frame (the world's render phase): cameras by depth; for each, the visible
// renderers it sees, sorted back to front (larger z first, then material render queue,
// then sorting order, then hierarchy order); vertices transformed to target pixels and
// merged into as few batches as texture and blend state allow. Visibility flags and
// their callbacks are updated first, with or without a back end (headless).

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/render/RenderBackend.h"

namespace mz {

class World;
class MeshRenderer;

struct RenderStats {
    int drawCalls = 0;  // batches handed to the back end
    int renderers = 0;  // renderers drawn
    int triangles = 0;
};

class RenderSystem {
public:
    // A null back end only updates visibility (headless without pictures).
    explicit RenderSystem(RenderBackend* backend = nullptr);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;
    // The back end every frame draws into from now on (null: visibility only).
    void SetBackend(RenderBackend* backend) {
        backend_ = backend;
        drawsFrames_ = backend != nullptr;
    }
    // The system drawing the current frames (set by whoever renders them), for tools
    // that draw extra pictures; null when none.
    static RenderSystem* Active();
    static void SetActive(RenderSystem* system);
    // Makes a back end when RenderInto needs one and there is none (headless capture).
    // One made so serves those pictures only: the frames still draw nothing until a
    // back end is set.
    void SetBackendFactory(std::function<RenderBackend*()> factory) { backendFactory_ = std::move(factory); }

    // The screen's colour on frames where no camera draws to it.
    void SetClearColor(const Color& c) { clearColor_ = c; }

    // Installs this system as the world's render hook.
    void Attach(World& world);
    void Render(World& world);
    // Draws the given cameras, in order, into `target` instead of their own targets
    // (the capture tools' high-resolution shots). Visibility flags are not touched.
    // Needs a back end; false without one.
    bool RenderInto(World& world, const std::vector<class Camera*>& cameras,
                    const std::shared_ptr<RenderTexture>& target);
    const RenderStats& lastStats() const { return stats_; }

    struct Item;  // one renderer's draw data for a frame (RenderSystem.cpp)

private:
    // Draws one camera into its target (the screen when it has none). Items sorted.
    void DrawCamera(class Camera& cam, const std::vector<Item>& items);
    // The active renderers (into `renderers`) and those with a mesh and a material (into
    // `items`), in hierarchy order; both lists are cleared first.
    void CollectItems(World& world, std::vector<class MeshRenderer*>& renderers, std::vector<Item>& items);
    // The order they are drawn in.
    static void SortBackToFront(std::vector<Item>& items);

    RenderBackend* backend_;
    bool drawsFrames_;  // false while the back end is only the factory's, for pictures
    RenderStats stats_;
    DrawBatch batch_;  // the batch being filled, reused
    std::vector<Ref<MeshRenderer>> visibleLast_;
    // A frame's lists, kept so that their room stands from frame to frame.
    std::vector<MeshRenderer*> frameRenderers_;
    std::vector<Item> frameItems_;
    std::vector<MeshRenderer*> frameVisible_;
    std::vector<Ref<MeshRenderer>> nowVisible_;
    // The last walk's enabled renderers on active objects, in hierarchy order, and the
    // world and its hierarchy epoch they were found at: while the epoch holds, no renderer
    // was switched on, attached or detached, and the list stands (less those switched off).
    std::vector<MeshRenderer*> walked_;
    const World* walkedWorld_ = nullptr;
    std::uint64_t walkedEpoch_ = 0;
    Color clearColor_{0, 0, 0, 1};
    std::function<RenderBackend*()> backendFactory_;
};

}  // namespace mz
