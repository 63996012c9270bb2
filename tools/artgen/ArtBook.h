#pragma once
// Everything the art generator draws: the sprite collections and the pictures that
// are loaded as plain textures.

#include <vector>

#include "tools/artgen/ArtCollection.h"
#include "tools/artgen/ArtSprite.h"
#include "tools/artgen/ArtTables.h"
#include "tools/artgen/EffectArt.h"
#include "tools/artgen/Font.h"

namespace mz::artgen {

class ArtBook {
public:
    static std::vector<ArtCollection> Collections(const Font& font, const ArtTables& tables);
    // Written as textures/<name>.png: the fixed player pictures.
    static std::vector<ArtSprite> Pictures();
    // Written as textures and materials of their own: the particles' pictures.
    static std::vector<ArtParticle> Particles();
};

}  // namespace mz::artgen
