#pragma once
// The sprites of one atlas.

#include <string>
#include <vector>

#include "tools/artgen/ArtSprite.h"

namespace mz::artgen {

struct ArtCollection {
    std::string name;
    std::vector<ArtSprite> sprites;
};

}  // namespace mz::artgen
