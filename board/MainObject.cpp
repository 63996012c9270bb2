/*
 * Keeps a piece's rule data and its scene objects in step. Init builds a container and hangs a
 * view in it; movement, selection scale and overlays then act on the container, so the view can be
 * replaced without disturbing them. Timed removal is counted down by the view's script, while
 * Destroy takes the container directly. Movement goes through SetTargetPosition, then
 * UpdatePosition once a frame until it reports the piece stable.
 */
#include "board/MainObject.h"

#include <algorithm>
#include <cmath>

#include "animation/vQueue.h"
#include "animation/vTween.h"
#include "animation/vTweenParams.h"
#include "board/GenericObjectScript.h"
#include "board/MainObjectScript.h"
#include "board/MatchableScript.h"
#include "data/Constants.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/toolkit/SpriteBase.h"
#include "foundation/DelayedDestroyScript.h"
#include "foundation/ObjectPool.h"

namespace mz {

namespace {

using Ease = vEasing::EaseType;

constexpr const char* kContainerTemplate = "BoardObject";
constexpr float kOverlayLife = 3.0f;  // s of the hint and the power-up spawn flash

GameObject* InstantiateTemplate(const std::string& name, GameObject* parent) {
    std::shared_ptr<const Template> tmpl = Template::Load(name);  // a missing one is logged
    if (!tmpl) return nullptr;
    return World::Current().Instantiate(*tmpl, parent);
}

SpriteBase* FirstSprite(GameObject* o) {
    return o ? o->GetComponentInChildren<SpriteBase>(true) : nullptr;
}

}  // namespace

// Touches nothing in the scene: AttachView needs shared_from_this, which works only once a
// shared_ptr owns the piece, so building the view is left to Init.
MainObject::MainObject(ObjectType type, int id, int param, int param2)
    : type(type), id(id), param(param), param2(param2), powerupId(Constants::POWERUP_NONE) {}

MainObject::~MainObject() = default;

MainObjectScript* MainObject::Script() const {
    return script.Get();
}
void MainObject::SetScript(MainObjectScript* value) {
    script = value;
}
MatchableScript* MainObject::MatchableView() const {
    return matchableScriptObj.Get();
}
GenericObjectScript* MainObject::GenericView() const {
    return genericObjectScriptObj.Get();
}

// The result serves as the pool key in Init and as the template name in ChangeMatchableParam.
// Colour matters to matchables alone: param 3 gives "SquareS3", but a bomb is "BoosterBomb"
// whatever its param.
std::string MainObject::GetObjectNameById(int id, int param) {
    switch (id) {
        case Constants::MAIN_TILE_OBJECT_MATCHABLE:
            return "SquareS" + std::to_string(param);
        case Constants::MAIN_TILE_OBJECT_BOOSTER_BOMB:
            return "BoosterBomb";
        case Constants::MAIN_TILE_OBJECT_BOOSTER_ROCKET:
            return "BoosterRocket";
        case Constants::MAIN_TILE_OBJECT_BOOSTER_VROCKET:
            return "BoosterVRocket";
        default:
            return "Simple";
    }
}

// Expects a piece without a container, since boardObj is overwritten. If the pool or the view is
// missing, the piece keeps an empty container.
void MainObject::Init(GameObject* parent) {
    GameObject* container = InstantiateTemplate(kContainerTemplate, parent);
    if (!container) return;
    container->transform().SetLocalPosition(Vector3(0.0f));
    container->transform().SetLocalScale(Vector3(1.0f));
    boardObj = container;
    if (type == ObjectType::Single) {
        ObjectPool* pool = ObjectPool::Instance();
        GameObject* view = pool ? pool->GetObject(GetObjectNameById(id, param)) : nullptr;
        if (view) {
            view->SetParent(container, false);
            AttachView(view);
        }
    }
    Deselect(false);
}

void MainObject::Init(GameObject* parent, float x, float y) {
    Init(parent);
    setObjPosition(x, y);
    // The target is still unset here. UpdatePosition ignores it while the piece is stable, so
    // start a move with SetTargetPosition rather than by clearing this flag.
    isStable = true;
}

void MainObject::AttachView(GameObject* view) {
    view->transform().SetLocalPosition(Vector3(0.0f));
    obj = view;
    script = view->GetComponent<MainObjectScript>();
    matchableScriptObj = view->GetComponent<MatchableScript>();
    genericObjectScriptObj = view->GetComponent<GenericObjectScript>();
    // Comes last because the script's Init runs its onInit hook, which may already ask the piece
    // for its views.
    if (MainObjectScript* s = script.Get()) s->Init(shared_from_this());
}

void MainObject::ScaleContainer(float to, bool animate) {
    GameObject* container = boardObj.Get();
    if (!container) return;
    if (animate) {
        // Starts from the present scale, so a Deselect that interrupts a Select at 1.02 runs from
        // 1.02 to 1.0 without a jump.
        const float from = container->transform().localScale().x;
        vTween::AddTween(container, vTweenParams::BuildF(from, to, kSelectTime, Ease::easeOutBounce5, "vtuLocalScale"));
    } else {
        container->transform().SetLocalScale(Vector3(to));
    }
}

void MainObject::Select(bool animate) {
    if (!boardObj) return;
    if (MatchableScript* m = matchableScriptObj.Get()) m->Select();
    if (GenericObjectScript* g = genericObjectScriptObj.Get()) g->Select();
    ScaleContainer(maxScale, animate);
}

void MainObject::Deselect(bool animate) {
    if (!boardObj) return;
    if (MatchableScript* m = matchableScriptObj.Get()) m->Deselect();
    if (GenericObjectScript* g = genericObjectScriptObj.Get()) g->Deselect();
    ScaleContainer(minScale, animate);
}

void MainObject::Drop() {
    if (!boardObj) return;
    if (MatchableScript* m = matchableScriptObj.Get()) m->Drop();
    if (GenericObjectScript* g = genericObjectScriptObj.Get()) g->Drop();
}

// The countdown lives in the view's script; a piece without one stays until Destroy.
void MainObject::ScheduleDestroy(float delay) {
    if (!boardObj) return;
    if (MainObjectScript* s = script.Get()) s->ScheduleDestroy(delay);
}

void MainObject::Destroy() {
    if (GameObject* container = boardObj.Get()) World::Current().DestroyImmediate(container);
}

void MainObject::FadeIn() {
    if (GameObject* container = boardObj.Get())
        vTween::AddTween(container, vTweenParams::BuildF(0.0f, 1.0f, 0.3f, Ease::easeOutSine, "vtuLocalScale"));
}

void MainObject::FadeOut() {
    GameObject* container = boardObj.Get();
    if (!container) return;
    vTween::AddTween(container, vTweenParams::BuildF(1.0f, 0.0f, 0.1f, Ease::easeInSine, "vtuLocalScale"));
    if (MainObjectScript* s = script.Get()) {
        // Same countdown as ScheduleDestroy, timed to the 0.1 s shrink. When it runs out, the
        // script's Remove tweens the container once more and has it destroyed. Without a script
        // the container shrinks but remains.
        s->destroyScheduled = true;
        s->destroyIn = 0.1f;
    }
    RemovePowerup();
}

// Being a child of the container, an overlay moves and scales with the piece and dies with it.
// Null means no container or no template, and callers must allow for both.
GameObject* MainObject::AddOverlay(const char* templateName, float z) {
    GameObject* container = boardObj.Get();
    if (!container) return nullptr;
    GameObject* overlay = InstantiateTemplate(templateName, container);
    if (overlay) overlay->transform().SetLocalPosition(Vector3(0.0f, 0.0f, z));
    return overlay;
}

void MainObject::AddPowerup(int newPowerupId) {
    if (!boardObj) return;
    powerupId = newPowerupId;
    // Id 4 loads "PowerupBoard4". The joined name is a temporary that lives until AddOverlay
    // returns, so AddOverlay must not keep the pointer.
    if (GameObject* icon = AddOverlay(("PowerupBoard" + std::to_string(newPowerupId)).c_str(), -200.0f)) {
        icon->transform().SetLocalScale(Vector3(0.0f));
        vTween::Stop(icon);
        vTween::AddTween(icon, vTweenParams::BuildF(0.0f, 1.0f, 0.2f, Ease::easeOutCubic, "vtuLocalScale"));
        powerupObj = icon;
    }
    if (GameObject* flash = AddOverlay("PowerupSpawnHighlight", -1000.0f))
        DelayedDestroyScript::AddDestroy(flash, kOverlayLife);
}

// Works from the icon: with none present it returns and leaves powerupId as it is.
void MainObject::RemovePowerup() {
    GameObject* icon = powerupObj.Get();
    if (!icon) return;
    powerupId = Constants::POWERUP_NONE;
    vTween::Stop(icon);
    vTween::AddTween(icon, vTweenParams::BuildF(1.0f, 0.0f, 0.2f, Ease::easeOutCubic, "vtuLocalScale", "vtcDestroy"));
    // Forgotten at once although the icon shrinks for another 0.2 s, so an icon added meanwhile is
    // tracked on its own.
    powerupObj = nullptr;
}

void MainObject::AddHighlight() {
    // A second call while a highlight is shown changes nothing. RemoveHighlight clears the
    // reference at once, so a new one can be added during the old one's fade.
    if (highlightObj) return;
    GameObject* highlight = AddOverlay("HexHighlight", -100.0f);
    if (!highlight) return;
    if (SpriteBase* s = FirstSprite(highlight)) s->SetAlpha(0.0f);
    // Fades in, then breathes five times and rests at 0.3.
    vQueue* q = vQueue::AddQueue(highlight, false);
    q->AddTween(highlight, vTweenParams::BuildF(0.0f, 0.3f, 0.2f, Ease::easeOutSine, "vtuSpriteAlpha"), 0.2f);
    for (int i = 0; i < 5; ++i) {
        q->AddTween(highlight, vTweenParams::BuildF(0.3f, 0.1f, 0.5f, Ease::easeInSine, "vtuSpriteAlpha"), 0.5f);
        q->AddTween(highlight, vTweenParams::BuildF(0.1f, 0.3f, 0.5f, Ease::easeOutSine, "vtuSpriteAlpha"), 0.5f);
    }
    highlightObj = highlight;
}

void MainObject::RemoveHighlight() {
    GameObject* highlight = highlightObj.Get();
    if (!highlight) return;
    // The queue stops before the tween; otherwise it could start the next breath over the
    // fade-out.
    vQueue::Stop(highlight);
    vTween::Stop(highlight);
    const SpriteBase* s = FirstSprite(highlight);
    // Fades from the alpha reached so far. Without a sprite the tween still runs, because its end
    // callback destroys the object.
    const float from = s ? s->Alpha() : 0.0f;
    vTween::AddTween(highlight, vTweenParams::BuildF(from, 0.0f, 0.2f, Ease::linear, "vtuSpriteAlpha", "vtcDestroy"));
    highlightObj = nullptr;
}

void MainObject::AddHint() {
    GameObject* hint = AddOverlay("HintHighlight", -1000.0f);
    if (!hint) return;
    hintObj = hint;
    // Weak, so the timer does not keep a removed piece alive. With hint A made at 0 s and B at 1
    // s, A's callback at 3 s finds B in hintObj and leaves it; B's clears it at 4 s.
    std::weak_ptr<MainObject> self = weak_from_this();
    Ref<GameObject> made = hint;
    DelayedDestroyScript::AddDestroy(hint, kOverlayLife, [self, made] {
        // hintWasRemoved: only this hint; a newer one on the piece stays known.
        if (auto piece = self.lock(); piece && (!piece->hintObj || piece->hintObj == made)) piece->hintObj = nullptr;
    });
}

void MainObject::RemoveHint() {
    if (GameObject* hint = hintObj.Get()) World::Current().Destroy(hint);
    hintObj = nullptr;
}

void MainObject::AddTutorialHighlight() {
    if (GameObject* h = AddOverlay("TutorialHighlight", -1000.0f)) tutorialHighlightObj = h;
}

void MainObject::RemoveTutorialHighlight() {
    if (GameObject* h = tutorialHighlightObj.Get()) World::Current().Destroy(h);
    tutorialHighlightObj = nullptr;
}

void MainObject::ChangeMatchableParam(int newParam) {
    // Stored before the container check, so a piece without a scene presence still changes colour
    // for the rules.
    param = newParam;
    GameObject* container = boardObj.Get();
    if (!container) return;
    if (GameObject* old = obj.Get()) World::Current().DestroyImmediate(old);
    // Cleared first so that a failed load leaves no reference to the old view. A destruction
    // scheduled on the old script is lost with it.
    obj = nullptr;
    script = nullptr;
    matchableScriptObj = nullptr;
    genericObjectScriptObj = nullptr;
    if (GameObject* view = InstantiateTemplate(GetObjectNameById(id, param), container)) AttachView(view);
}

void MainObject::SetTargetPosition(float x, float y) {
    targetX = x;
    targetY = y;
    isStable = false;
}

// Leaves target and stability alone: a moving piece carries on to its target from the new place.
void MainObject::SetCurrentPosition(float x, float y) {
    setObjPosition(x, y);
}

void MainObject::SetCurrentPosition(float x, float y, float z) {
    setObjPosition(x, y);
    if (GameObject* container = boardObj.Get()) {
        Vector3 p = container->transform().localPosition();
        p.z = z;
        container->transform().SetLocalPosition(p);
    }
}

bool MainObject::UpdatePosition(float speed) {
    // Without a view nothing moves and the flag stays as it was, so an unstable piece does not
    // settle here.
    if (!obj) return isStable;
    if (!isStable) {
        const float dt = Time::deltaTime();
        bool stableX = false, stableY = false;
        // Each axis moves at full speed by itself, so with unequal distances the shorter one
        // finishes first and the path bends.
        currentX = move(currentX, targetX, speed, MIN_DIFF, dt, stableX);
        currentY = move(currentY, targetY, speed, MIN_DIFF, dt, stableY);
        isStable = stableX && stableY;
    }
    // Runs for a stable piece too, which carries values written by SetSceneX and SetSceneY to the
    // container.
    setObjPosition(currentX, currentY);
    return isStable;
}

// Keeps the container's z, so a depth set through the three-argument SetCurrentPosition survives
// later moves.
void MainObject::setObjPosition(float x, float y) {
    currentX = x;
    currentY = y;
    if (GameObject* container = boardObj.Get()) {
        const Vector3 p = container->transform().localPosition();
        container->transform().SetLocalPosition({x, y, p.z});
    }
}

float MainObject::move(float source, float target, float speed, float minDiff, float frameSeconds, bool& stable) {
    const float diff = target - source;
    if (std::fabs(diff) < minDiff) {
        stable = true;
        return target;
    }
    stable = false;
    // Capped at the remaining distance, so it cannot overshoot. From 0 to 12 at speed 500 and 0.02
    // s frames it gives 10, then 12; the third call finds no difference and reports stable.
    const float step = std::min(std::fabs(diff), frameSeconds * speed);
    return source + (diff > 0 ? step : -step);
}

}  // namespace mz
