#pragma once
// Holds the mesh that a MeshRenderer on the same object draws.

#include <memory>

#include "engine/Component.h"
#include "engine/render/Mesh.h"

namespace mz {

class MeshFilter final : public ComponentOf<MeshFilter> {
public:
    // The shared mesh (several filters may hold one mesh).
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); }
    // The filter's own mesh: made empty on first use when there is none.
    Mesh& mesh();

private:
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace mz
