#pragma once
// Breathes a six-colour gradient: "_Color1".."_Color6" each between its from and to
// colour, on the renderer's own material. Own clock.

#include <array>

#include "engine/Component.h"
#include "engine/Math.h"

namespace mz {

class Gradient6Animate : public ComponentOf<Gradient6Animate> {
public:
    std::array<Color, 6> colorFrom{}, colorTo{};  // colorFrom1.. at index 0..
    float interval = 0;                           // seconds; scene data gives a positive one
    float time = 0;

    // Parameters: "colorFrom1".."colorFrom6", "colorTo1".."colorTo6", "interval".
    void Load(const ComponentParams& params) override;

protected:
    void Update() override;
};

}  // namespace mz
