#pragma once
// The "menus" collection: the menu bars' and widgets' art (bar bands, counter slots,
// the team-battle bars, the ticker's band, slider, switches, the connection badge's
// spinner), the menu icons (settings, sound, support, achievements, leaderboards,
// gift, pointing arrow), the generic social and games-service logos, and the
// windows' art of WindowArt.

#include "tools/artgen/ArtCollection.h"
#include "tools/artgen/Font.h"

namespace mz::artgen {

class MenuArt {
public:
    static ArtCollection Draw(const Font& font);
};

}  // namespace mz::artgen
