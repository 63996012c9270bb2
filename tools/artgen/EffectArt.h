#pragma once
// The board's effect sprites: glows, sparks, stars, rings and smoke for the particle
// bursts, the lightning bolt (a tile that repeats along its length, and its glowing
// end), the rocket line, the fireball and the screen-edge warning frame. Mostly
// white so that particle and sprite colours tint them.

#include <vector>

#include "tools/artgen/ArtSprite.h"

namespace mz::artgen {

class EffectArt {
public:
    static std::vector<ArtSprite> Draw();
};

}  // namespace mz::artgen
