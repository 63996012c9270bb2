#pragma once
// The "avatars" collection: the sea creatures of generated player icons
// ("random_player0" ... "random_player16", all facing right; a player's icon may
// mirror them) and the tutorial character's portrait "player_kitty".

#include <cairo.h>

#include "tools/artgen/ArtCollection.h"
#include "tools/artgen/Rgba.h"

namespace mz::artgen {

class CreatureArt {
public:
    static constexpr int kCount = 17;
    static constexpr int kSize = 128;

    static ArtCollection Draw();
    // Creature `index` (0 ... kCount - 1) filling a kSize x kSize box at the origin.
    static void Creature(cairo_t* cr, int index);
    // A creature of one kind (0 fish, 1 puffer, 2 octopus, 3 crab, 4 jellyfish, 5 whale)
    // in any colour, with pattern `variant` (0 plain, 1 spots, 2 stripes), in the same box.
    static void CreatureOf(cairo_t* cr, int kind, const Rgba& base, int variant);
};

}  // namespace mz::artgen
