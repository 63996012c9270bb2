#pragma once
// The game and meta-game windows' own art, drawn into the "menus" collection: the
// level-up rays and badge, the ladder's up-arrow, the teams' mascots, the wheel's
// mascot and its speech bubble, the clock of time prizes, the "Free!" badge, the
// out-of-time window's frames, the social-connect button, the power-up slot and the
// challenge winner's wreath.

#include <vector>

#include "tools/artgen/ArtSprite.h"
#include "tools/artgen/Font.h"

namespace mz::artgen {

class WindowArt {
public:
    static std::vector<ArtSprite> Draw(const Font& font);
};

}  // namespace mz::artgen
