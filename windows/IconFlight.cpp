/*
 * Sends an icon to a target with one queue of overlapping tweens, after which the icon is
 * destroyed. CopyAt supplies a stand-alone icon, so the original can stay where it is.
 */
#include "windows/IconFlight.h"

#include <vector>

#include "animation/vEasing.h"
#include "animation/vQueue.h"
#include "animation/vTweenParams.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace mz {
namespace {
using Ease = vEasing::EaseType;
constexpr int kSamplesPerPoint = 10;
}  // namespace

void IconFlight::Fly(GameObject* icon, Vector3 target, float scaleFrom, float scaleTo, bool destroyAtPathEnd) {
    if (!icon) return;
    const Vector3 start = icon->transform().position();
    target.z = start.z;
    const Vector3 middle = (start + target) * 0.5f;
    icon->transform().SetLocalScale(Vector3(scaleFrom));
    vQueue* q = vQueue::AddQueue(icon, false);
    // No wait is given, so the next step starts together with the path.
    q->AddTween(icon, vTweenParams::Build(std::vector<Vector3>{start, middle, target}, kSamplesPerPoint, 0.5f,
                                          Ease::easeInOutSine, "vtuPosition", destroyAtPathEnd ? "vtcDestroy" : ""));
    if (!destroyAtPathEnd)
        q->AddTween(icon, vTweenParams::BuildF(scaleFrom, scaleTo, 0.5f, Ease::linear, "vtuLocalScale", "vtcDestroy"),
                    0.425f);
    else
        q->AddDelay(0.425f);
    // The fade begins at 0.425 s and the destroying tween ends at 0.5 s, so the steep start of the
    // ease-out is the part that shows.
    q->AddTween(icon, vTweenParams::BuildF(1, 0, 0.425f, Ease::easeOutExpo, "vtuSpriteAlpha"));
}

GameObject* IconFlight::CopyAt(const GameObject& original, GameObject* parent) {
    GameObject* copy = original.world().Instantiate(original, parent);
    if (!copy) return nullptr;
    // The original may be inactive, and its copy must still be visible.
    copy->SetActive(true);
    copy->transform().SetPosition(original.transform().position());
    copy->transform().SetRotation(original.transform().rotation());
    return copy;
}

}  // namespace mz
