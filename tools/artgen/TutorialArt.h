#pragma once
// The tutorials' art, drawn into the "menus" collection: the tutorial character (a
// friendly orange fish in a sailor's cap), its speech bubble (sliced, with the tail on
// its left towards the character) and the highlights' darkening: a square with a soft
// round hole for the circle form and a sliced frame with a rounded hole for the
// rectangle. The darkening is drawn opaque; the highlight's alpha fades it in.

#include <vector>

#include "tools/artgen/ArtSprite.h"

namespace mz::artgen {

class TutorialArt {
public:
    static std::vector<ArtSprite> Draw();
};

}  // namespace mz::artgen
