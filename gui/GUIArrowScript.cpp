/*
 * Sets up one repeating queue that swings the scale from wide to tall and back; it ends on the
 * scale it starts with, so the repeat does not jump.
 */
#include "gui/GUIArrowScript.h"

#include "animation/vQueue.h"
#include "animation/vTweenParams.h"
#include "engine/GameObject.h"

namespace mz {

void GUIArrowScript::Awake() {
    using Ease = vEasing::EaseType;
    GameObject* o = &gameObject();
    const Vector3 wide{1.05f, 0.95f, 1}, tall{0.95f, 1.05f, 1};
    vQueue* q = vQueue::AddQueue(o, true);
    q->AddTween(o, vTweenParams::Build3(wide, tall, ANIM_TIME, Ease::easeInOutSine, "vtuLocalScale3"), ANIM_TIME);
    q->AddDelay(ANIM_TIME);
    q->AddTween(o, vTweenParams::Build3(tall, wide, ANIM_TIME, Ease::easeInOutSine, "vtuLocalScale3"), ANIM_TIME);
    q->AddDelay(ANIM_TIME);
}

}  // namespace mz
