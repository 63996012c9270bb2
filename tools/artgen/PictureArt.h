#pragma once
// The fixed player pictures, loaded as plain textures by name: the player's own
// ("player_icon_self"), the three generated opponents ("player_icon_random1" ... 3)
// and the stand-in shown before a picture is known ("player_icon_default").

#include <vector>

#include "tools/artgen/ArtSprite.h"

namespace mz::artgen {

class PictureArt {
public:
    static constexpr int kSize = 128;

    static std::vector<ArtSprite> Draw();
};

}  // namespace mz::artgen
