/*
 * Advances a per-instance clock on each update and writes four blends of six loaded colours to the
 * renderer's material, looking the renderer up again every time.
 */
#include "sprites/Gradient4Animate6Colors.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "sprites/GradientBlend.h"

namespace mz {

void Gradient4Animate6Colors::Update() {
    // Time counts even while there is no renderer or material, so the phase has moved on when one
    // appears.
    time += Time::deltaTime();
    auto* renderer = gameObject().GetComponent<MeshRenderer>();
    if (!renderer || !renderer->sharedMaterial()) return;
    const std::shared_ptr<Material>& mat = renderer->material();
    const float k = GradientBlendFactor(time, interval);
    // With interval 4, time 1 gives k = 1 and shows top 2 and top 3; time 3 gives k = 0 and shows
    // top 1 and top 2.
    mat->SetColor("_Color", GradientBlend(colorTop1, colorTop2, k));
    mat->SetColor("_Color2", GradientBlend(colorTop2, colorTop3, k));
    mat->SetColor("_Color3", GradientBlend(colorBot1, colorBot2, k));
    mat->SetColor("_Color4", GradientBlend(colorBot2, colorBot3, k));
}

void Gradient4Animate6Colors::Load(const ComponentParams& params) {
    colorTop1 = params.ColorValue("colorTop1", colorTop1);
    colorTop2 = params.ColorValue("colorTop2", colorTop2);
    colorTop3 = params.ColorValue("colorTop3", colorTop3);
    colorBot1 = params.ColorValue("colorBot1", colorBot1);
    colorBot2 = params.ColorValue("colorBot2", colorBot2);
    colorBot3 = params.ColorValue("colorBot3", colorBot3);
    interval = params.Float("interval", interval);
}

}  // namespace mz
