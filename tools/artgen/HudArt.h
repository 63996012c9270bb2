#pragma once
// The in-game HUD's own pieces, drawn into the "ui" collection beside its bars: the
// stopwatch beside the seconds, the plate behind the score, the caps at both ends of
// the time bar and the glow at the booster bar's moving end.

#include <vector>

#include "tools/artgen/ArtSprite.h"

namespace mz::artgen {

class HudArt {
public:
    // Width of each end cap: the screen margin left at each side of the time bar.
    static constexpr int kBarCapWidth = 66;

    static std::vector<ArtSprite> Draw();
};

}  // namespace mz::artgen
