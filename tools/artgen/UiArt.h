#pragma once
// The "ui" collection: window panels, buttons and list rows (nine-sliced), the HUD's
// time and booster bars and pause button, currency and lives icons, the team, sync,
// lock and check marks, the reward wheel and the tutorial hand and highlights.

#include <cairo.h>

#include "tools/artgen/ArtCollection.h"
#include "tools/artgen/Rgba.h"

namespace mz::artgen {

class UiArt {
public:
    // Width of the time bar's middle segment, the HUD's full-width value.
    static constexpr int kTimeBarMidWidth = 2040;
    // Width of each end segment of the time bar and of the booster bar's travel.
    static constexpr int kTimeBarSideWidth = 153;
    static constexpr int kBoosterBarWidth = 485;

    static ArtCollection Draw();
    // The glossy button of every nine-sliced button, w x h with its lip and shadow margin.
    static void ButtonBody(cairo_t* cr, double w, double h, const Rgba& base);
};

}  // namespace mz::artgen
