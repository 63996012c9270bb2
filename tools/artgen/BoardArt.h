#pragma once
// The "board" collection: cell backgrounds and the board's outline, the six gems,
// the boosters and power-ups, the piece overlays, the board effects, and the icons
// that share sprite slots with them (a team-battle goal icon shows a gem, a power-up,
// a booster or the XP star on one sprite, so all of these live in one collection).

#include "tools/artgen/ArtCollection.h"
#include "tools/artgen/Font.h"

namespace mz::artgen {

class BoardArt {
public:
    // Cell geometry in board units: flat-topped hexagons 158 high (flat to flat),
    // columns 137 apart, so the corner-to-corner width is 2 x 158 / sqrt(3).
    static constexpr double kCellHeight = 158;
    static constexpr double kCellRadius = 91.2;  // centre to corner

    static ArtCollection Draw(const Font& font);
};

}  // namespace mz::artgen
