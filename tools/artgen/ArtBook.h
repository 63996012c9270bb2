#pragma once
// Everything the art generator draws: the sprite collections and the pictures that
// are loaded as plain textures.

#include <vector>

#include "tools/artgen/ArtCollection.h"
#include "tools/artgen/ArtSprite.h"
#include "tools/artgen/Font.h"

namespace mz::artgen {

class ArtBook {
public:
    static std::vector<ArtCollection> Collections(const Font& font);
    // Written as textures/<name>.png: the fixed player pictures.
    static std::vector<ArtSprite> Pictures();
};

}  // namespace mz::artgen
