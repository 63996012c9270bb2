#pragma once
// The "texts" collection: the big words the board shows as sprites ("text_" + the
// text id the centre-text component receives), the seconds an hourglass adds
// ("text_hourglass") and the title lettering of the splash.

#include "tools/artgen/ArtCollection.h"
#include "tools/artgen/Font.h"

namespace mz::artgen {

class TextArt {
public:
    static ArtCollection Draw(const Font& font, int hourglassSeconds);
};

}  // namespace mz::artgen
