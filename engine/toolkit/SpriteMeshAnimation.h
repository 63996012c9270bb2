#pragma once
// A plain sprite whose mesh other code animates directly.

#include "engine/toolkit/Sprite.h"

namespace mz {

class SpriteMeshAnimation : public ComponentOf<SpriteMeshAnimation, Sprite> {
public:
    // The sprite's own mesh; null before the first build.
    Mesh* GetMesh() const { return mesh(); }
};

}  // namespace mz
