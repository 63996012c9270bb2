/*
 * Links a view in the scene to its piece: tween messages arrive here and are passed to the piece,
 * and the piece's timed removal is counted down here. Init must supply the piece first; once the
 * piece is gone, the messages do nothing. Removal shrinks the parent container, not just the view.
 */
#include "board/MainObjectScript.h"

#include "animation/vAnimator.h"
#include "animation/vTween.h"
#include "board/MainObject.h"
#include "engine/CloneMap.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/toolkit/SpriteBase.h"

namespace mz {

void MainObjectScript::Load(const ComponentParams& params) {
    paths_.Read(params, {"tileSprite", "animator", "selectedSprite"});
}

void MainObjectScript::Awake() {
    // A reference already set is kept. The other two paths wait for ResolveAnimatorAndMarker.
    if (!tileSprite) paths_.Bind(gameObject(), "tileSprite", tileSprite);
}

void MainObjectScript::RemapReferences(const CloneMap& map) {
    tileSprite = map.Map(tileSprite);
}

void MainObjectScript::Init(std::shared_ptr<MainObject> piece) {
    // Set before onInit so the hook can reach the piece.
    mainObject = std::move(piece);
    onInit();
}

void MainObjectScript::ScheduleDestroy(float delay) {
    destroyScheduled = true;
    destroyIn = delay;
    // A delay of zero or less starts the shrink within this call instead of on the next update.
    if (delay <= 0) onUpdate();
}

void MainObjectScript::onUpdate() {
    if (!destroyScheduled) return;
    destroyIn -= Time::deltaTime();
    if (destroyIn <= 0) {
        Remove();
        // Cleared so the shrink starts once. A delay of 0.05 at 0.02 s frames runs out on the
        // third update.
        destroyScheduled = false;
    }
}

void MainObjectScript::Remove() {
    GameObject* container = gameObject().parent();
    if (!container) return;
    const float from = container->transform().localScale().x;
    vTween::AddTween(container, vTweenParams::BuildF(from, 0.0f, DESTROY_ANIM_TIME, vEasing::EaseType::easeOutCubic,
                                                     "vtuLocalScale", "vtcDestroy"));
}

// Takes the view alone; the container and its overlays stay.
void MainObjectScript::Destroy() {
    World::Current().DestroyImmediate(&gameObject());
}

void MainObjectScript::Scale(float s) {
    if (SpriteBase* sprite = tileSprite.Get()) sprite->SetScale(Vector3(s));
}

void MainObjectScript::vtuObjectPosition(const Vector2& v) {
    // Goes through the piece so its stored coordinates follow the tween along with the container.
    if (auto piece = mainObject.lock()) piece->setObjPosition(v.x, v.y);
}

void MainObjectScript::vtuObjectPosition3(const Vector3& v) {
    if (auto piece = mainObject.lock()) piece->SetCurrentPosition(v.x, v.y, v.z);
}

void MainObjectScript::vtcDropState() {
    if (auto piece = mainObject.lock()) piece->Drop();
}

const MessageTable* MainObjectScript::GetMessageTable() const {
    using E = MessageTable::Entry<MainObjectScript>;
    static const MessageTable table = MessageTable::Of<MainObjectScript>({
        E("vtuObjectPosition", &MainObjectScript::vtuObjectPosition),
        E("vtuObjectPosition3", &MainObjectScript::vtuObjectPosition3),
        E("vtcDefaultState", &MainObjectScript::vtcDefaultState),
        E("vtcDropState", &MainObjectScript::vtcDropState),
    });
    return &table;
}

// Fills empty references only. If the "animator" path yields nothing, the view's own object is
// searched.
void MainObjectScript::ResolveAnimatorAndMarker(Ref<vAnimator>& animator, Ref<SpriteBase>& marker) {
    if (!animator) {
        Ref<GameObject> at;
        paths_.Bind(gameObject(), "animator", at);
        animator = (at ? at.Get() : &gameObject())->GetComponent<vAnimator>();
    }
    if (!marker) paths_.Bind(gameObject(), "selectedSprite", marker);
}

}  // namespace mz
