#pragma once
// The board's effect sprites: glows, sparks, stars, rings and smoke for the particle
// bursts, the lightning bolt (a tile that repeats along its length, and its glowing
// end), the rocket line, the fireball and the screen-edge warning frame. Mostly
// white so that particle and sprite colours tint them.

#include <vector>

#include "tools/artgen/ArtSprite.h"

namespace mz::artgen {

// A particle's own picture: particle systems draw their quads with the whole texture
// of their material, so each particle gets a texture and a material of its own.
struct ArtParticle {
    ArtSprite picture;
    bool additive = false;  // lights up what is behind (glows, sparks, fire)
};

class EffectArt {
public:
    static std::vector<ArtSprite> Draw();
    // Written as textures/<name>.png and materials/<name>.json.
    static std::vector<ArtParticle> Particles();
};

}  // namespace mz::artgen
