/*
 * Blends six colour pairs by one common factor, so all six move in phase, and sets them on the
 * renderer's material; Load fills the pairs and the interval.
 */
#include "sprites/Gradient6Animate.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "sprites/GradientBlend.h"

namespace mz {

void Gradient6Animate::Update() {
    time += Time::deltaTime();
    auto* renderer = gameObject().GetComponent<MeshRenderer>();
    if (!renderer || !renderer->sharedMaterial()) return;
    const std::shared_ptr<Material>& mat = renderer->material();
    const float k = GradientBlendFactor(time, interval);
    // The order must match the numbering in Load: index 0 holds colorFrom1 and colorTo1 and drives
    // _Color1.
    static const char* const names[6] = {"_Color1", "_Color2", "_Color3", "_Color4", "_Color5", "_Color6"};
    for (size_t i = 0; i < 6; ++i) mat->SetColor(names[i], GradientBlend(colorFrom[i], colorTo[i], k));
}

void Gradient6Animate::Load(const ComponentParams& params) {
    for (size_t i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i + 1);
        // The current value is passed as the default, so an absent parameter leaves it as it is.
        colorFrom[i] = params.ColorValue("colorFrom" + n, colorFrom[i]);
        colorTo[i] = params.ColorValue("colorTo" + n, colorTo[i]);
    }
    interval = params.Float("interval", interval);
}

}  // namespace mz
