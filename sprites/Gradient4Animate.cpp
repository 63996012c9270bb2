/*
 * Drives four material colours from one shared sine clock: Awake records the starting colours as
 * crossed endpoints, Update moves the clock and writes the blends, and LateUpdate lets the clock
 * move again in the next frame.
 */
#include "sprites/Gradient4Animate.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "sprites/GradientBlend.h"

namespace mz {

float Gradient4Animate::time = 0;
bool Gradient4Animate::updatedTime = false;

void Gradient4Animate::Awake() {
    auto* renderer = gameObject().GetComponent<MeshRenderer>();
    if (!renderer || !renderer->sharedMaterial()) return;
    mat = renderer->material();
    // Each colour is one slot's start and its partner's end. At blend 0 the pair is as read here,
    // at 1 it is swapped, and at 0.5, where the clock starts, both slots show the same mix.
    colorFrom1 = colorTo2 = mat->GetColor("_Color");
    colorTo1 = colorFrom2 = mat->GetColor("_Color2");
    colorFrom3 = colorTo4 = mat->GetColor("_Color3");
    colorTo3 = colorFrom4 = mat->GetColor("_Color4");
}

void Gradient4Animate::Update() {
    // Stands before the material check, so an instance without a material still moves the clock.
    if (!updatedTime) {
        time += Time::deltaTime();
        updatedTime = true;
    }
    if (!mat) return;
    const float k = GradientBlendFactor(time, interval);
    mat->SetColor("_Color", GradientBlend(colorFrom1, colorTo1, k));
    mat->SetColor("_Color2", GradientBlend(colorFrom2, colorTo2, k));
    mat->SetColor("_Color3", GradientBlend(colorFrom3, colorTo3, k));
    mat->SetColor("_Color4", GradientBlend(colorFrom4, colorTo4, k));
}

void Gradient4Animate::LateUpdate() {
    updatedTime = false;
}

void Gradient4Animate::Load(const ComponentParams& params) {
    interval = params.Float("interval", interval);
}

}  // namespace mz
