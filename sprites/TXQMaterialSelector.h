#pragma once
// Picks the texture quality when it wakes: half-size textures for phones and for
// screens (here: the window, in pixels) whose smaller side is below MAX_SIZE_HALF, full
// size otherwise; then runs the quality template's material changer once. A failure
// (missing template, bundle or texture) is logged; the game goes on with the textures
// the materials have.

#include "engine/Component.h"

namespace mz {

class TXQMaterialSelector : public ComponentOf<TXQMaterialSelector> {
public:
    static constexpr int MAX_SIZE_HALF = 1000;  // pixels

    // Whether a screen of that size, of that device class, gets half-size textures.
    static bool UseHalf(int screenWidth, int screenHeight, bool isCellphone);

protected:
    void Awake() override;
};

}  // namespace mz
