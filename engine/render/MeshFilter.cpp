/*
 * Creates a filter's mesh on demand; one already held, even if shared, is returned as it is.
 */
#include "engine/render/MeshFilter.h"

namespace mz {

Mesh& MeshFilter::mesh() {
    if (!mesh_) mesh_ = std::make_shared<Mesh>();
    return *mesh_;
}

}  // namespace mz
