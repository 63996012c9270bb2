#pragma once
// The "scenery" collection: the background fish (each a body and a tail, so the
// tail can swing about where it joins), bubbles, light rays, the water surface,
// seaweed, coral, a rock and the sand floor.

#include "tools/artgen/ArtCollection.h"

namespace mz::artgen {

class SceneryArt {
public:
    static ArtCollection Draw();
};

}  // namespace mz::artgen
