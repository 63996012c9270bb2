#pragma once
// One merged frame of a sprite hierarchy, in the animator object's local space.

#include <vector>

#include "engine/Math.h"

namespace mz {

class vAnimationBatch {
public:
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;  // one per vertex
    std::vector<int> indices;  // three per triangle
};

}  // namespace mz
