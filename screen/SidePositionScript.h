#pragma once
// A side panel's anchor: placed exactly as GUIPosition places its object; the panel's
// animator reads `position` for where to slide.

#include "screen/GUIPosition.h"

namespace mz {

class SidePositionScript : public ComponentOf<SidePositionScript> {
public:
    ScreenPosition position = ScreenPosition::TopLeft;

    // Parameters: "position" (number 0 to 12 or name, default TopLeft).
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
};

}  // namespace mz
