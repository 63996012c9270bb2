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
    if (vertices.empty()) {
        bounds_ = Bounds();
        boundsStamp_ = 0;
        return;
    }
    Vector3 mn = vertices[0], mx = vertices[0];
    for (const Vector3& v : vertices) {
        mn = glm::min(mn, v);
        mx = glm::max(mx, v);
    }
    bounds_.SetMinMax(mn, mx);
    boundsStamp_ = ++boundsStamps_;
}

}  // namespace mz
