#pragma once
// The loading spinner: turns its sprite one eighth of a turn clockwise every
// ROTATION_TIME seconds of frame time, in whole steps (a long frame takes every step it
// covers at once).

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace mz {

class PreloadLoading : public ComponentOf<PreloadLoading> {
public:
    static constexpr int kSteps = 8;

    Ref<GameObject> sprite;      // the object turned; this object when none is named
    float ROTATION_TIME = 0.2f;  // s per step
    float time = 0.0f;           // s accumulated since the last step
    int rotation = 0;            // steps so far

    // Parameters: "sprite" (path below this object), "ROTATION_TIME".
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void Update() override;

private:
    std::string spritePath_;
};

}  // namespace mz
