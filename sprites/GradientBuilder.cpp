/*
 * Turns an anchor, a size and a segment height into a strip mesh and hands it to the object's mesh
 * filter. Awake settles the width and builds; ReshapeBounds moves the object, changes the size and
 * builds again. The public fields do nothing by themselves, so code that changes them must call
 * Build afterwards.
 */
#include "sprites/GradientBuilder.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "screen/GUIManager.h"

namespace mz {

Vector3 GradientBuilder::AnchorOffset(SpriteBase::Anchor anchor, const Vector2& size) {
    const int a = static_cast<int>(anchor);
    if (a < 0 || a > 8) return Vector3(0.0f);
    // Anchors run row by row from the lower left: anchor 5 is column 2, row 1, so a 10 x 6 box
    // starts at (-10, -3).
    const int column = a % 3, row = a / 3;
    return {-size.x * 0.5f * static_cast<float>(column), -size.y * 0.5f * static_cast<float>(row), 0.0f};
}

Mesh& GradientBuilder::FillMesh(Mesh& mesh) const {
    const Vector3 o = AnchorOffset(anchor, size);
    int n = 0;
    if (size.y > 0) {
        // A segment height of 0 or less (or one that would make an endless strip) gives
        // as few segments as the height allows.
        const double segments = segmentHeight > 0 ? std::ceil(static_cast<double>(size.y) / segmentHeight) : 1.0;
        // Height 10 with segments of 3 gives 4 segments of 2.5 each. Without height n stays 0,
        // which leaves the bottom row and no triangles.
        n = std::isfinite(segments) ? static_cast<int>(std::min<double>(segments, kMaxSegments)) : 1;
    }
    mesh.Clear();
    mesh.vertices.reserve(static_cast<size_t>(2 * n + 2));
    mesh.uv.reserve(static_cast<size_t>(2 * n + 2));
    mesh.vertices.push_back(o);
    mesh.vertices.push_back(o + Vector3(size.x, 0, 0));
    mesh.uv.push_back({0, 0});
    mesh.uv.push_back({1, 0});
    for (int i = 1; i <= n; ++i) {
        const float y = size.y / static_cast<float>(n) * static_cast<float>(i);
        mesh.vertices.push_back(o + Vector3(0, y, 0));
        mesh.vertices.push_back(o + Vector3(size.x, y, 0));
        const float v = static_cast<float>(i) / static_cast<float>(n);
        mesh.uv.push_back({0, v});
        mesh.uv.push_back({1, v});
        // For i = 1 the triangles are 0 3 1 and 2 3 0: they share the diagonal 0-3 and both wind
        // clockwise with x to the right and y up.
        mesh.triangles.insert(mesh.triangles.end(), {2 * i - 2, 2 * i + 1, 2 * i - 1, 2 * i, 2 * i + 1, 2 * i - 2});
    }
    Bounds b;
    b.SetMinMax(glm::min(o, o + Vector3(size, 0)), glm::max(o, o + Vector3(size, 0)));
    mesh.SetBounds(b);
    mesh.MarkChanged();
    return mesh;
}

MeshFilter* GradientBuilder::ThisMeshFilter() {
    if (!_thisMeshFilter) {
        _thisMeshFilter = gameObject().GetComponent<MeshFilter>();
        if (!_thisMeshFilter) _thisMeshFilter = gameObject().AddComponent<MeshFilter>();
    }
    return _thisMeshFilter.Get();
}

void GradientBuilder::Build() {
    MeshFilter* filter = ThisMeshFilter();
    if (std::shared_ptr<Mesh> mesh = filter->sharedMesh()) {
        // The mesh is refilled in place, so anything else that shares it shows the new strip too.
        FillMesh(*mesh);
        return;
    }
    auto mesh = std::make_shared<Mesh>();
    FillMesh(*mesh);
    filter->SetSharedMesh(std::move(mesh));
}

bool GradientBuilder::Enabled() const {
    const auto* r = gameObject().GetComponent<MeshRenderer>();
    return r && r->enabled();
}

void GradientBuilder::SetEnabled(bool on) {
    if (auto* r = gameObject().GetComponent<MeshRenderer>()) r->SetEnabled(on);
}

void GradientBuilder::ReshapeBounds(const Vector3& dMin, const Vector3& dMax) {
    const Vector2 a = SpriteBase::AnchorFraction(anchor);
    const Vector2 p{-a.x * size.x, -a.y * size.y};
    const Vector2 n = size + Vector2(dMax - dMin);
    // c is the old lower-left corner p scaled to the new size. With width 10, fraction 0.5 and the
    // right edge dragged by 2, p = -5, n = 12 and c = -6, so the object moves by 1 and the left
    // edge stays at -5.
    const Vector2 c{std::fabs(size.x) > 1e-6f ? n.x * p.x / size.x : 0.0f,
                    std::fabs(size.y) > 1e-6f ? n.y * p.y / size.y : 0.0f};
    const Vector3 local{p.x + dMin.x - c.x, p.y + dMin.y - c.y, 0.0f};
    transform().SetPosition(transform().TransformPoint(local));
    size = n;
    Build();
}

void GradientBuilder::Awake() {
    if (fitToWidth) size.x = 1.1f * GUIManager::Instance()->VirtualWidth();
    Build();
}

void GradientBuilder::OnDestroy() {
    // Reads the cached reference directly, since ThisMeshFilter could add a filter to an object
    // that is being destroyed.
    if (MeshFilter* filter = _thisMeshFilter.Get()) filter->SetSharedMesh(nullptr);
}

void GradientBuilder::Load(const ComponentParams& params) {
    anchor = SpriteBase::ReadAnchor(params, "anchor", anchor);
    size = params.Vec2("size", size);
    segmentHeight = params.Float("segmentHeight", segmentHeight);
    fitToWidth = params.Bool("fitToWidth", fitToWidth);
}

}  // namespace mz
