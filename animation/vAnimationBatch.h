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
    // Around the vertices, made with them: the frames of a shared cache are shown by many
    // animators, each frame's box found once.
    Bounds bounds;
};

}  // namespace mz
