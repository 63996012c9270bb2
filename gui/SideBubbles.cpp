/*
 * Drives the emission rate of ps from device motion: each Update passes the strength of the
 * acceleration through RateFor.
 */
#include "gui/SideBubbles.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/toolkit/ScenePaths.h"
#include "gui/GuiHooks.h"

namespace mz {

float SideBubbles::RateFor(float a) {
    if (a < 0.3f) return 0;
    // Linear from 0 at 0.3 to 250 at 5 and above; 2.65 gives 2.35 / 4.7 * 250 = 125.
    return (std::clamp(a, 0.3f, 5.0f) - 0.3f) / (5.0f - 0.3f) * 250.0f;
}

void SideBubbles::Load(const ComponentParams& params) {
    const char* keys[5] = {"ps", "psLeft", "psRight", "psTop", "psBot"};
    for (int i = 0; i < 5; ++i) paths_[i] = params.String(keys[i]);
}

void SideBubbles::Awake() {
    Ref<ParticleSystem>* refs[5] = {&ps, &psLeft, &psRight, &psTop, &psBot};
    for (int i = 0; i < 5; ++i) ScenePaths::BindPath(*refs[i], gameObject(), paths_[i]);
}

void SideBubbles::Update() {
    IMotionService& motion = GuiHooks::Motion();
    float a = glm::length(motion.UserAcceleration());
    // Exactly 0 falls back to the total acceleration less 1; a negative result gives rate 0.
    if (a == 0) a = glm::length(motion.Acceleration()) - 1;
    if (ps) ps->emissionRate = RateFor(a);
}

}  // namespace mz
