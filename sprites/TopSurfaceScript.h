#pragma once
// The water surface's soft pulse on real time: alpha from `from` to `to` and back each
// `period` seconds, eased in and out. A period of 0 or less holds `from`.

#include "engine/Component.h"
#include "engine/Ref.h"

namespace mz {

class SpriteBase;

class TopSurfaceScript : public ComponentOf<TopSurfaceScript> {
public:
    Ref<SpriteBase> sprite;  // the object's own sprite when not set
    float period = 1;        // seconds
    float from = 0, to = 1;  // alpha

    // Parameters: "period", "from", "to".
    void Load(const ComponentParams& params) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace mz
