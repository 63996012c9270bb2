#pragma once
// Breathes a four-colour gradient between three top and three bottom colours: the upper
// pair ("_Color", "_Color2") moves from top 1 / top 2 to top 2 / top 3, the lower pair
// ("_Color3", "_Color4") from bottom 1 / bottom 2 to bottom 2 / bottom 3. Own clock.

#include "engine/Component.h"
#include "engine/Math.h"

namespace mz {

class Gradient4Animate6Colors : public ComponentOf<Gradient4Animate6Colors> {
public:
    Color colorTop1, colorTop2, colorTop3, colorBot1, colorBot2, colorBot3;
    float interval = 0;  // seconds; scene data gives a positive one
    float time = 0;

    // Parameters: "colorTop1".."colorTop3", "colorBot1".."colorBot3", "interval".
    void Load(const ComponentParams& params) override;

protected:
    void Update() override;
};

}  // namespace mz
