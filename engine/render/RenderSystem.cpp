#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace mz {
namespace {}  // namespace

struct RenderSystem::Item {
    MeshRenderer* renderer;
    const Mesh* mesh;
    const Material* material;
    // The transform's cached world matrix: it stands while the items do (nothing moves
    // between collecting and drawing; callbacks that could are followed by a new collect).
    const Matrix4x4* toWorld;
    Bounds bounds;
    float z;
    int order;  // hierarchy order, for stable ties
};

namespace {

void Collect(GameObject& o, std::vector<MeshRenderer*>& out) {
    if (!o.activeInHierarchy()) return;
    for (const auto& c : o.components())
        if (auto* r = ComponentCast<MeshRenderer>(c.get()); r && r->isActiveAndEnabled()) out.push_back(r);
    for (const auto& child : o.children()) Collect(*child, out);
}

// Calls `notify` on every component of the renderer's object, from a snapshot: a
// callback may add or destroy components.
template <class F>
void NotifyObject(MeshRenderer& r, F&& notify) {
    std::vector<Ref<Component>> targets;
    for (const auto& c : r.gameObject().components()) targets.emplace_back(c.get());
    for (const auto& ref : targets)
        if (Component* c = ref.Get()) notify(*c);
}

Color VertexColor(const RenderSystem::Item& item, size_t i, const Color& tint) {
    const Mesh& m = *item.mesh;
    const Material& mat = *item.material;
    switch (mat.shader()->colorSource()) {
        case ColorSource::Texture:
            return tint;
        case ColorSource::Gradient4: {
            const Vector2 uv = i < m.uv.size() ? m.uv[i] : Vector2(0.0f);
            const Color top = Color::Lerp(mat.GetColor("_Color"), mat.GetColor("_Color2"), uv.x);
            const Color bottom = Color::Lerp(mat.GetColor("_Color3"), mat.GetColor("_Color4"), uv.x);
            Color c = Color::Lerp(bottom, top, uv.y);
            if (i < m.colors32.size()) c = c * m.colors32[i].ToColor();
            return c;
        }
        case ColorSource::Gradient2: {
            const Vector2 uv = i < m.uv.size() ? m.uv[i] : Vector2(0.0f);
            Color c = Color::Lerp(mat.GetColor("_Color2"), mat.GetColor("_Color"), uv.y);
            c.a *= tint.a;
            if (i < m.colors32.size()) c = c * m.colors32[i].ToColor();
            return c;
        }
        case ColorSource::Gradient6: {
            const Vector2 uv = i < m.uv.size() ? m.uv[i] : Vector2(0.0f);
            auto edge = [&](const char* top, const char* middle, const char* bottom) {
                return uv.y >= 0.5f ? Color::Lerp(mat.GetColor(middle), mat.GetColor(top), (uv.y - 0.5f) * 2)
                                    : Color::Lerp(mat.GetColor(bottom), mat.GetColor(middle), uv.y * 2);
            };
            Color c = Color::Lerp(edge("_Color1", "_Color2", "_Color3"), edge("_Color4", "_Color5", "_Color6"), uv.x);
            if (i < m.colors32.size()) c = c * m.colors32[i].ToColor();
            return c;
        }
        default: {
            Color c = tint;
            if (i < m.colors32.size()) c = c * m.colors32[i].ToColor();
            return c;
        }
    }
}

}  // namespace

namespace {
RenderSystem* activeSystem = nullptr;
}

RenderSystem* RenderSystem::Active() {
    return activeSystem;
}
void RenderSystem::SetActive(RenderSystem* system) {
    activeSystem = system;
}

RenderSystem::RenderSystem(RenderBackend* backend) : backend_(backend), drawsFrames_(backend != nullptr) {}
RenderSystem::~RenderSystem() = default;

void RenderSystem::Attach(World& world) {
    world.SetRenderHook([this](World& w) { Render(w); });
}

void RenderSystem::CollectItems(World& world, std::vector<MeshRenderer*>& renderers, std::vector<Item>& items) {
    renderers.clear();
    items.clear();
    if (walkedWorld_ == &world && walkedEpoch_ == world.hierarchyEpoch()) {
        for (MeshRenderer* r : walked_)
            if (r->isActiveAndEnabled()) renderers.push_back(r);
    } else {
        for (GameObject* root : world.RootObjects()) Collect(*root, renderers);
        walked_ = renderers;
        walkedWorld_ = &world;
        walkedEpoch_ = world.hierarchyEpoch();
    }
    items.reserve(renderers.size());
    for (size_t i = 0; i < renderers.size(); ++i) {
        MeshRenderer* r = renderers[i];
        const MeshFilter* filter = r->filter();
        if (!filter || !filter->sharedMesh() || !r->sharedMaterial()) continue;
        const Mesh* mesh = filter->sharedMesh().get();
        std::uint64_t version = 0;
        const Matrix4x4& toWorld = r->gameObject().transform().WorldMatrix(version);
        // Most renderers neither move nor change their mesh's bounds from frame to frame.
        if (r->worldVersionSeen_ != version || r->boundsStampSeen_ != mesh->boundsStamp()) {
            r->worldBounds_ = mesh->bounds().Transformed(toWorld);
            r->worldVersionSeen_ = version;
            r->boundsStampSeen_ = mesh->boundsStamp();
        }
        Item& it = items.emplace_back(
            Item{r, mesh, r->sharedMaterial().get(), &toWorld, r->worldBounds_, 0, static_cast<int>(i)});
        it.z = it.bounds.center.z;
    }
}

void RenderSystem::SortBackToFront(std::vector<Item>& items) {
    // Back to front: larger z first, then render queue, sorting order, hierarchy order.
    // The keys are sorted rather than the items, which are large to move.
    struct Key {
        float z;
        int queue, sortingOrder, index;
    };
    std::vector<Key> keys;
    keys.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        keys.push_back(
            {items[i].z, items[i].material->renderQueue(), items[i].renderer->sortingOrder(), static_cast<int>(i)});
    // The items stand in hierarchy order: their index breaks the last ties.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.z != b.z) return a.z > b.z;
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.index < b.index;
    });
    std::vector<Item> sorted;
    sorted.reserve(items.size());
    for (const Key& k : keys) sorted.push_back(items[static_cast<size_t>(k.index)]);
    items = std::move(sorted);
}

void RenderSystem::Render(World& world) {
    stats_ = {};
    std::vector<MeshRenderer*>& renderers = frameRenderers_;
    std::vector<Item>& items = frameItems_;
    CollectItems(world, renderers, items);
    std::vector<Camera*> cameras = Camera::AllCameras();

    // Visibility first, headless included: seen by at least one camera. A renderer seen
    // in this pass carries the pass's number (unique across render systems).
    static std::uint64_t passes = 0;
    const std::uint64_t pass = ++passes;
    std::vector<std::pair<const Camera*, Bounds>> views;
    views.reserve(cameras.size());
    for (const Camera* cam : cameras) views.emplace_back(cam, cam->ViewBounds());
    for (const Item& it : items)
        for (const auto& [cam, view] : views)
            if (cam->Sees(it.renderer->gameObject().layer()) && view.Intersects(it.bounds)) {
                it.renderer->seenPass_ = pass;
                break;
            }
    std::vector<MeshRenderer*>& seen = frameVisible_;
    seen.clear();
    for (MeshRenderer* r : renderers)
        if (r->seenPass_ == pass) seen.push_back(r);
    // Most frames see the renderers the last one saw, in the same order: nothing became
    // visible or invisible, and the kept list stands.
    bool same = seen.size() == visibleLast_.size();
    for (size_t i = 0; same && i < seen.size(); ++i) same = visibleLast_[i].Get() == seen[i] && seen[i]->visible_;
    bool notified = false;
    if (!same) {
        std::vector<Ref<MeshRenderer>>& nowVisible = nowVisible_;
        nowVisible.clear();
        for (MeshRenderer* r : seen) nowVisible.emplace_back(r);
        // Renderers that stopped being seen (disabled, inactive or out of view).
        for (auto& ref : visibleLast_) {
            MeshRenderer* r = ref.Get();
            if (!r || r->seenPass_ == pass) continue;
            r->visible_ = false;
            notified = true;
            NotifyObject(*r, [](Component& c) { c.OnBecameInvisible(); });
        }
        for (auto& ref : nowVisible) {
            MeshRenderer* r = ref.Get();
            if (!r || r->visible_) continue;
            r->visible_ = true;
            notified = true;
            NotifyObject(*r, [](Component& c) { c.OnBecameVisible(); });
        }
        visibleLast_.swap(nowVisible);
    }

    if (!backend_ || !drawsFrames_) return;
    // The callbacks may have changed what is drawn (materials, meshes, renderers and
    // cameras switched or destroyed) and freed what the items point at: collect anew.
    if (notified) {
        CollectItems(world, renderers, items);
        cameras = Camera::AllCameras();
    }
    SortBackToFront(items);
    bool drewScreen = false;
    for (Camera* cam : cameras) {
        DrawCamera(*cam, items);
        if (!cam->targetTexture) drewScreen = true;
    }
    if (!drewScreen) {
        backend_->BeginTarget(nullptr, world.screenWidth(), world.screenHeight());
        backend_->Clear(clearColor_);
        backend_->EndTarget();
    }
    backend_->Present();
}

bool RenderSystem::RenderInto(World& world, const std::vector<Camera*>& cameras,
                              const std::shared_ptr<RenderTexture>& target) {
    if (!backend_ && backendFactory_) backend_ = backendFactory_();
    if (!backend_ || !target) return false;
    std::vector<MeshRenderer*> renderers;
    std::vector<Item> items;
    CollectItems(world, renderers, items);
    SortBackToFront(items);
    for (Camera* cam : cameras) {
        auto own = cam->targetTexture;
        cam->targetTexture = target;
        DrawCamera(*cam, items);
        cam->targetTexture = own;
    }
    return true;
}

void RenderSystem::DrawCamera(Camera& camera, const std::vector<Item>& items) {
    Camera* cam = &camera;
    const int tw = cam->pixelWidth(), th = cam->pixelHeight();
    backend_->BeginTarget(cam->targetTexture.get(), tw, th);
    const Rect vp{cam->rect.x * static_cast<float>(tw), (1 - cam->rect.y - cam->rect.height) * static_cast<float>(th),
                  cam->rect.width * static_cast<float>(tw), cam->rect.height * static_cast<float>(th)};
    backend_->SetViewport(vp);
    if (cam->clearFlags == CameraClear::SolidColor) backend_->Clear(cam->backgroundColor);
    const Bounds view = cam->ViewBounds();
    const Camera::ScreenMapping toScreen = cam->WorldToScreenMapping();

    // One batch for every frame: its arrays keep their room from frame to frame.
    DrawBatch& batch = batch_;
    batch.texture = nullptr;
    batch.blend = BlendMode::Alpha;
    batch.vertices.clear();
    batch.indices.clear();
    auto flush = [&] {
        if (batch.indices.empty()) return;
        backend_->Draw(batch);
        ++stats_.drawCalls;
        stats_.triangles += static_cast<int>(batch.indices.size() / 3);
        batch.vertices.clear();
        batch.indices.clear();
    };
    for (const Item& it : items) {
        if (!cam->Sees(it.renderer->gameObject().layer()) || !view.Intersects(it.bounds)) continue;
        const Material& mat = *it.material;
        if (mat.shader()->colorSource() == ColorSource::DepthOnly) continue;
        const Texture* tex = mat.mainTexture().get();
        const BlendMode blend = mat.shader()->blend();
        if (batch.texture != tex || batch.blend != blend) {
            flush();
            batch.texture = tex;
            batch.blend = blend;
        }
        Color tint = mat.color();
        if (mat.HasFloat("_Alpha")) tint.a *= mat.GetFloat("_Alpha");
        const int base = static_cast<int>(batch.vertices.size());
        const Mesh& m = *it.mesh;
        // Pixel snap: the object's origin moves to the nearest whole pixel, taking every
        // vertex with it, and then each vertex drops the rounding error of its transform.
        const bool snap = mat.pixelSnap();
        Vector2 shift{0.0f};
        if (snap) {
            const Vector3 o = toScreen(MultiplyPoint(*it.toWorld, Vector3(0.0f)));
            const float oy = static_cast<float>(th) - o.y;
            shift = {std::round(o.x) - o.x, std::round(oy) - oy};
        }
        // Vertex colours times white are the vertex colours: no need to go through floats.
        const bool plainColors =
            mat.shader()->colorSource() == ColorSource::VertexTimesTexture && tint == Color(1.0f, 1.0f, 1.0f, 1.0f);
        batch.vertices.resize(batch.vertices.size() + m.vertices.size());
        DrawVertex* out = batch.vertices.data() + base;
        for (size_t i = 0; i < m.vertices.size(); ++i) {
            const Vector3 s = toScreen(MultiplyPoint(*it.toWorld, m.vertices[i]));
            // Viewport pixels with y down, as back ends expect.
            DrawVertex& v = out[i];
            v.position = {s.x, static_cast<float>(th) - s.y};
            if (snap) v.position = {std::round(v.position.x + shift.x), std::round(v.position.y + shift.y)};
            if (plainColors)
                v.color = i < m.colors32.size() ? m.colors32[i] : Color32(255, 255, 255, 255);
            else
                v.color = Color32::From(VertexColor(it, i, tint));
            v.uv = i < m.uv.size() ? Vector2(m.uv[i].x, 1.0f - m.uv[i].y) : Vector2(0.0f);
        }
        // Whole triangles only: one bad index (or a count that is no multiple of
        // three) must not shift the triangles after it, in this mesh or the next.
        const int count = m.vertexCount();
        auto inRange = [count](int index) { return index >= 0 && index < count; };
        for (size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
            const int a = m.triangles[t], b = m.triangles[t + 1], c = m.triangles[t + 2];
            if (!inRange(a) || !inRange(b) || !inRange(c)) continue;
            batch.indices.push_back(base + a);
            batch.indices.push_back(base + b);
            batch.indices.push_back(base + c);
        }
        ++stats_.renderers;
    }
    flush();
    backend_->EndTarget();
}

}  // namespace mz
