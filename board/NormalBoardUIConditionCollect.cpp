/*
 * Runs one counter in which Init sets the icon and clears the done mark, and the update methods
 * then switch between number and mark. Load reads the paths and Awake binds them to references.
 * Nearly every use of a reference is guarded, so a counter lacking its text, mark or container
 * skips that part. UpdateValue is the animated route and UpdateValueDirect the plain one it uses
 * for positive values. PlayEffect stands apart: it changes neither number nor mark and shares only
 * the scale with the icon.
 */
#include "board/NormalBoardUIConditionCollect.h"

#include "animation/vQueue.h"
#include "animation/vTween.h"
#include "board/MainObject.h"
#include "board/MainObjectScript.h"
#include "data/GameUtils.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/toolkit/SpriteBase.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/AudioMgr.h"
#include "foundation/ObjectPool.h"
#include "foundation/Sprintf.h"
#include "foundation/Utils.h"

namespace mz {

void NormalBoardUIConditionCollect::Load(const ComponentParams& params) {
    paths_.Read(params, {"text", "doneSprite", "container"});
    scale = params.Float("scale", scale);
    minEffectDelay = params.Float("minEffectDelay", minEffectDelay);
}

void NormalBoardUIConditionCollect::Awake() {
    paths_.Bind(gameObject(), "text", text);
    paths_.Bind(gameObject(), "doneSprite", doneSprite);
    paths_.Bind(gameObject(), "container", container);
}

// Can be called again for a new item: the old icon is destroyed first and the number and mark
// return to their starting state. Without a template or a container the counter is left with no
// icon, but its text still works.
void NormalBoardUIConditionCollect::Init(int itemId, int itemType, int, const Constants::Level&) {
    id = itemId;
    type = itemType;
    if (GameObject* old = item.Get()) World::Current().Destroy(old);
    item = nullptr;
    if (SpriteText* t = text.Get()) t->gameObject().SetActive(true);
    if (SpriteBase* done = doneSprite.Get()) done->gameObject().SetActive(false);
    std::shared_ptr<const Template> tmpl = Template::Load(MainObject::GetObjectNameById(id, type));
    if (!tmpl || !container) return;
    GameObject* icon = World::Current().Instantiate(*tmpl, container.Get());
    if (!icon) return;
    icon->transform().SetLocalPosition({0, 4, 0});
    icon->transform().SetLocalScale(Vector3(scale));
    if (auto* script = icon->GetComponent<MainObjectScript>()) {
        itemPiece_ = std::make_shared<MainObject>(MainObject::ObjectType::Single, id, type, 0);
        script->Init(itemPiece_);
    }
    item = icon;
}

void NormalBoardUIConditionCollect::initCapturedMatchable(GameObject* parent, int param,
                                                          const Constants::Level& level) {
    // A colour of zero or less means none was chosen: the level's first matchable id is taken, or
    // 1 when the level lists none.
    if (param <= 0) {
        const std::vector<int> colours = GameUtils::GetAllMatchableIds(level);
        param = colours.empty() ? 1 : colours.front();
    }
    auto piece =
        std::make_shared<MainObject>(MainObject::ObjectType::Single, Constants::MAIN_TILE_OBJECT_MATCHABLE, param, 0);
    piece->Init(parent);
    if (GameObject* o = piece->BoardObj()) o->transform().SetLocalPosition({0, 0, 100});
}

Vector3 NormalBoardUIConditionCollect::GetCenter() const {
    const GameObject* c = container.Get();
    return c ? c->transform().position() : Vector3(0.0f);
}

void NormalBoardUIConditionCollect::PlayEffect() {
    const float now = Time::realtimeSinceStartup();
    // Calls that come too soon drop both bubble and sound. With the default 0.12, after an effect
    // at 10.00 a call at 10.05 is ignored and one at 10.13 plays. Ignored calls leave the stored
    // time alone, so a steady stream cannot silence the effect for good.
    if (now - lastEffectTime < minEffectDelay) return;
    lastEffectTime = now;
    ObjectPool* pool = ObjectPool::Instance();
    GameObject* bubble = pool ? pool->GetObject("TopBarBubbleEffect") : nullptr;
    if (bubble) {
        bubble->SetParent(&gameObject(), false);
        bubble->transform().SetLocalPosition({0, 0, -100});
        bubble->transform().SetLocalScale(Vector3(scale));
        using Ease = vEasing::EaseType;
        vQueue* q = vQueue::AddQueue(bubble, false);
        q->AddTween(bubble, vTweenParams::BuildF(0, 1, 0.1f, Ease::easeOutSine, "vtuSpriteAlpha"), 0.1f);
        // Growth is relative to the icon's scale: at 0.85 the bubble ends at 1.36.
        q->AddTween(bubble, vTweenParams::BuildF(scale, 1.6f * scale, 0.4f, Ease::easeOutSine, "vtuLocalScale"), 0);
        q->AddTween(bubble, vTweenParams::BuildF(1, 0, 0.4f, Ease::linear, "vtuSpriteAlpha", "vtcOPReclaim"), 0);
    }
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlaySound("collect" + std::to_string(Utils::GetRandomInt(1, 4)));
}

// Never shows the done mark; zero or less just leaves the number blank.
void NormalBoardUIConditionCollect::UpdateValueDirect(int val) {
    if (SpriteText* t = text.Get()) {
        t->gameObject().SetActive(true);
        t->SetText(val <= 0 ? std::string() : Sprintf::s("%d", val));
    }
    if (SpriteBase* done = doneSprite.Get()) done->gameObject().SetActive(false);
}

void NormalBoardUIConditionCollect::UpdateValue(int val) {
    if (val > 0) {
        UpdateValueDirect(val);
        return;
    }
    if (SpriteText* t = text.Get()) t->gameObject().SetActive(false);
    SpriteBase* done = doneSprite.Get();
    // A mark already showing is left alone, so repeated zeros don't restart its bounce. A positive
    // value hides the mark, and the next zero plays it again.
    if (!done || done->gameObject().activeSelf()) return;
    GameObject* mark = &done->gameObject();
    mark->SetActive(true);
    vTween::Stop(mark);
    vTween::AddTween(mark, vTweenParams::BuildF(0, 1, 0.5f, vEasing::EaseType::easeOutBounce5, "vtuLocalScale"));
}

void NormalBoardUIConditionCollect::Hide() {
    gameObject().SetActive(false);
}

}  // namespace mz
