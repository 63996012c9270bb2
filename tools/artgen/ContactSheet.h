#pragma once
// Developer view of the drawn art: every chosen sprite of a collection laid out in a
// grid with its name, each drawn twice, on the board's dark cell colour and on the
// menus' light panel colour, optionally magnified, so a sprite can be judged where
// the game shows it.

#include <string>
#include <vector>

#include "tools/artgen/ArtCollection.h"
#include "tools/artgen/Font.h"
#include "tools/artgen/Image.h"

namespace mz::artgen {

class ContactSheet {
public:
    // The sprites of `collection` whose names start with one of `prefixes` (all of them
    // when the list is empty), magnified `scale` times; an empty image when none matches.
    static Image Render(const ArtCollection& collection, const Font& font, double scale,
                        const std::vector<std::string>& prefixes);
    // A small board laid out as the game lays it (cells, outline, pieces, boosters, a
    // power-up, overlays) from the "board" collection, on the game's deep-water
    // background, at board units = pixels; an empty image without that collection.
    static Image BoardPreview(const std::vector<ArtCollection>& collections);
};

}  // namespace mz::artgen
