#pragma once
// The frame-rate meter: every `updateInterval` seconds shows the mean frames per
// second (time-scale aware) in the text mesh on its object.

#include "engine/Component.h"

namespace mz {

class Framerate : public ComponentOf<Framerate> {
public:
    static float FPS;             // 60 until the first measurement
    float updateInterval = 0.5f;  // seconds
    float accum = 0;
    int frames = 0;
    float timeleft = 0;

    static bool IsHigh() { return FPS >= 50; }

    // Parameters: "updateInterval".
    void Load(const ComponentParams& params) override;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace mz
