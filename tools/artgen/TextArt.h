#pragma once
// The "texts" collection: the big words the board shows as sprites ("text_" + the
// text id the centre-text component receives) and the seconds an hourglass adds
// ("text_hourglass"); and the "splash" collection: only the title lettering, so that
// start-up decodes no more than the logo it shows.

#include "tools/artgen/ArtCollection.h"
#include "tools/artgen/Font.h"

namespace mz::artgen {

class TextArt {
public:
    static ArtCollection Draw(const Font& font, int hourglassSeconds);
    static ArtCollection DrawSplash(const Font& font);
};

}  // namespace mz::artgen
