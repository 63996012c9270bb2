#pragma once
// What the board's views make while a game runs (pieces, boosters, effects, overlays,
// texts) and the sounds it plays, prepared when the board is set up: every template
// parsed (with the templates it instances), the glyphs of its texts rasterised and every
// sound of the bank loaded, so that no frame of a game reads a file or rasterises for a
// first use (a booster's first blast, the first fireball, the first power-up).

#include <span>

namespace mz {

class BoardViewAssets {
public:
    // The templates the board's views instantiate by name.
    static std::span<const char* const> Templates();
    // Loads and rasterises what is not in place yet (each call walks the templates again).
    static void Prepare();
};

}  // namespace mz
