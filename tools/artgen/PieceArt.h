#pragma once
// The pieces and what sits on them: the six gems ("square1" ... "square6"), the
// three boosters as board pieces and as HUD icons, and the five power-up icons.
// Each gem colour has its own shape too, so the colours can be told apart without
// seeing colour.

#include <vector>

#include "tools/artgen/ArtSprite.h"
#include "tools/artgen/Rgba.h"

namespace mz::artgen {

class PieceArt {
public:
    static constexpr int kGemCount = 6;
    // Body colour of gem 1 ... 6 (index 0 ... 5).
    static Rgba GemColour(int index);
    // Gem `index` ("square" + index + 1); without its gloss when `withGloss` is false, so
    // the gloss's own light can be judged.
    static ArtSprite Gem(int index, bool withGloss);

    static std::vector<ArtSprite> Draw();
};

}  // namespace mz::artgen
