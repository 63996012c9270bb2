#pragma once
// A mesh built at run time from arrays. Indices are triangles (three per face).

#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace mz {

class Mesh {
public:
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color32> colors32;  // empty: white
    std::vector<int> triangles;
    std::vector<Vector3> normals;   // kept as data; the renderer does not light
    std::vector<Vector4> tangents;  // kept as data

    void Clear();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& b) {
        bounds_ = b;
        boundsStamp_ = ++boundsStamps_;
    }
    // Changes with every change of the bounds, and is unique in the run: equal stamps are
    // equal bounds (a copied mesh takes its source's), so renderers keep their world bounds.
    std::uint64_t boundsStamp() const { return boundsStamp_; }
    int vertexCount() const { return static_cast<int>(vertices.size()); }
    // Call after changing the arrays, so renderers and caches see a new version.
    void MarkChanged() { ++version_; }
    std::uint64_t version() const { return version_; }

private:
    Bounds bounds_;
    std::uint64_t version_ = 1;
    std::uint64_t boundsStamp_ = 0;  // 0: the empty bounds every mesh starts with
    static inline std::uint64_t boundsStamps_ = 0;
};

// The box around these points, as RecalculateBounds makes it; empty bounds for none.
Bounds BoundsOf(const std::vector<Vector3>& points);

}  // namespace mz
