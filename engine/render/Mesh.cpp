/*
 * Empties a mesh and fits its box to its vertices. Clear raises the version itself;
 * RecalculateBounds touches only the bounds and their stamp.
 */
#include "engine/render/Mesh.h"

namespace mz {

void Mesh::Clear() {
    vertices.clear();
    uv.clear();
    colors32.clear();
    triangles.clear();
    normals.clear();
    tangents.clear();
    bounds_ = Bounds();
    boundsStamp_ = 0;
    ++version_;
}

void Mesh::RecalculateBounds() {
    bounds_ = BoundsOf(vertices);
    boundsStamp_ = vertices.empty() ? 0 : ++boundsStamps_;
}

Bounds BoundsOf(const std::vector<Vector3>& points) {
    Bounds bounds;
    if (points.empty()) return bounds;
    // Starting from a real point keeps the origin out: x values 3 and 5 give 3..5, not 0..5.
    Vector3 mn = points[0], mx = points[0];
    for (const Vector3& v : points) {
        mn = glm::min(mn, v);
        mx = glm::max(mx, v);
    }
    bounds.SetMinMax(mn, mx);
    return bounds;
}

}  // namespace mz
