/*
 * Copies a source mesh, shifted in depth, into the mesh that the object's MeshFilter shows. Build
 * picks the target mesh and FillMesh writes it; waking and ReshapeBounds both go through Build.
 * After changing a field by hand, call Build, since Load only stores values.
 */
#include "sprites/UIMaskMesh.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/toolkit/BoxCollider.h"
#include "sprites/GradientBuilder.h"

namespace mz {

// `mesh` must not be sharedMesh itself, as Clear would empty the source before it is copied. With
// no source the result has bounds but no triangles.
Mesh& UIMaskMesh::FillMesh(Mesh& mesh) const {
    const Vector3 o = GradientBuilder::AnchorOffset(anchor, size);
    mesh.Clear();
    if (sharedMesh) {
        mesh.vertices.reserve(sharedMesh->vertices.size());
        for (const Vector3& v : sharedMesh->vertices) mesh.vertices.push_back(v + Vector3(0, 0, -depth));
        mesh.uv.assign(sharedMesh->vertices.size(), Vector2(0.0f));
        mesh.triangles = sharedMesh->triangles;
    }
    Bounds b;
    // Sorting the corners keeps min below max for a negative size: o.x 1 with width -2 spans -1 to
    // 1.
    b.SetMinMax(glm::min(o, o + Vector3(size, 0)), glm::max(o, o + Vector3(size, 0)));
    mesh.SetBounds(b);
    mesh.MarkChanged();
    return mesh;
}

MeshFilter* UIMaskMesh::ThisMeshFilter() {
    if (!_thisMeshFilter) {
        _thisMeshFilter = gameObject().GetComponent<MeshFilter>();
        if (!_thisMeshFilter) _thisMeshFilter = gameObject().AddComponent<MeshFilter>();
    }
    return _thisMeshFilter.Get();
}

// Unlike the filter, a missing collider is not added, so this can return null.
BoxCollider* UIMaskMesh::ThisBoxCollider() {
    if (!_thisBoxCollider) _thisBoxCollider = gameObject().GetComponent<BoxCollider>();
    return _thisBoxCollider.Get();
}

void UIMaskMesh::Build() {
    MeshFilter* filter = ThisMeshFilter();
    // The filter may hold the very mesh being copied: fill a fresh one then.
    if (std::shared_ptr<Mesh> mesh = filter->sharedMesh(); mesh && mesh != sharedMesh) {
        FillMesh(*mesh);
        return;
    }
    ownMesh_ = std::make_shared<Mesh>();
    FillMesh(*ownMesh_);
    filter->SetSharedMesh(ownMesh_);
}

void UIMaskMesh::ReshapeBounds(const Vector3& dMin, const Vector3& dMax) {
    const Vector2 a = SpriteBase::AnchorFraction(anchor);
    const Vector2 p{-a.x * size.x, -a.y * size.y};
    const Vector2 n = size + Vector2(dMax - dMin);
    // p is the old minimum corner relative to the anchor, c the new one. With fraction 0.5, width
    // 10 and the right side dragged by 2: p -5, n 12, c -6, so the object moves by 1 and the left
    // edge stays at -5. A near-zero size takes 0 to avoid the division.
    const Vector2 c{std::fabs(size.x) > 1e-6f ? n.x * p.x / size.x : 0.0f,
                    std::fabs(size.y) > 1e-6f ? n.y * p.y / size.y : 0.0f};
    transform().SetPosition(transform().TransformPoint({p.x + dMin.x - c.x, p.y + dMin.y - c.y, 0.0f}));
    size = n;
    Build();
}

void UIMaskMesh::Awake() {
    Build();
}

void UIMaskMesh::OnDestroy() {
    if (MeshFilter* filter = _thisMeshFilter.Get()) filter->SetSharedMesh(nullptr);
    ownMesh_.reset();
}

void UIMaskMesh::Load(const ComponentParams& params) {
    anchor = SpriteBase::ReadAnchor(params, "anchor", anchor);
    size = params.Vec2("size", size);
    depth = params.Float("depth", depth);
    if (params.Has("shape")) {
        if (params.String("shape") != "quad") params.Fail("'shape' must be \"quad\"");
        auto quad = std::make_shared<Mesh>();
        quad->vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}};
        // Both triangles share the diagonal 0-3 and wind the same way.
        quad->triangles = {0, 3, 1, 0, 2, 3};
        sharedMesh = std::move(quad);
    }
}

}  // namespace mz
