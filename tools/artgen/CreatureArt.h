#pragma once
// The "avatars" collection: the sea creatures of generated player icons
// ("random_player0" ... "random_player16", all facing right; a player's icon may
// mirror them) and the tutorial character's portrait "player_kitty".

#include <cairo.h>

#include "tools/artgen/ArtCollection.h"

namespace mz::artgen {

class CreatureArt {
public:
    static constexpr int kCount = 17;
    static constexpr int kSize = 128;

    static ArtCollection Draw();
    // Creature `index` (0 ... kCount - 1) filling a kSize x kSize box at the origin.
    static void Creature(cairo_t* cr, int index);
};

}  // namespace mz::artgen
