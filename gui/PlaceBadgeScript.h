#pragma once
// A ranking badge coloured by place: yellow, white and bronze for the first three, then
// a colour along the colour circle by the place's share of the list.

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/toolkit/SpriteBase.h"

namespace mz {

class PlaceBadgeScript : public ComponentOf<PlaceBadgeScript> {
public:
    Ref<SpriteBase> background;

    // Hue, saturation and brightness in 0..1.
    struct Hsb {
        float h = 0, s = 0, b = 0, a = 1;
    };
    // Linear in each component (hue the long way from `from` to `to`); a colour of
    // brightness 0 takes the other's hue and saturation, one of saturation 0 its hue.
    static Hsb Lerp(Hsb from, Hsb to, float t);
    // The badge colour of place `index` (0-based) of `max`.
    static Color ColorFor(int index, int max);

    void Init(int index, int max);

    // Parameters: "background" (path; the own object's sprite when absent).
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;

private:
    std::string backgroundPath_;
};

}  // namespace mz
