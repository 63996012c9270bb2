/*
 * Moves a fish along local x and reports when it is out of bounds; the removal itself is left to
 * the caller, and hiding it through the renderer does not stop UpdatePos from moving it.
 */
#include "sprites/MapFish.h"

#include "animation/vAnimator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace mz {

void MapFish::Init(float speedValue, float scale, float scaleX) {
    speed = speedValue;
    transform().SetLocalScale({scale * scaleX, scale, scale});
    if (auto* animator = gameObject().GetComponent<vAnimator>()) animator->Play("Move", 0, true);
}

void MapFish::SelfDestruct(float min, float max) {
    selfDestructMin = min;
    selfDestructMax = max;
}

bool MapFish::UpdatePos(float seconds) {
    Vector3 p = transform().localPosition();
    p.x += speed * seconds;
    transform().SetLocalPosition(p);
    // The tests are strict and run after the move. With a minimum of -5, a speed of -2 and x at
    // -4.5, half a second gives -5.5 and true.
    return (selfDestructMin != 0 && p.x < selfDestructMin) || (selfDestructMax != 0 && p.x > selfDestructMax);
}

bool MapFish::Enabled() const {
    const auto* r = gameObject().GetComponent<MeshRenderer>();
    return r && r->enabled();
}

void MapFish::SetEnabled(bool on) {
    if (auto* r = gameObject().GetComponent<MeshRenderer>()) r->SetEnabled(on);
}

}  // namespace mz
