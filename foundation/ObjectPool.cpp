/*
 * Keeps idle game objects by template and hands them out again instead of instantiating new ones.
 * GetObject takes an idle instance or creates one; Reclaim resets a returned instance and queues
 * it as idle, or destroys it. The ObjectPoolReclaim component on an instance carries its state and
 * the recorded template and original properties, and Reclaim uses that state to accept an instance
 * just once per use. Update drives Preinit, which creates at most one instance per call, within a
 * time budget, and sends it through Reclaim.
 */
#include "foundation/ObjectPool.h"

#include <algorithm>
#include <cassert>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "foundation/ObjectPoolDestroy.h"
#include "foundation/ObjectPoolDisable.h"
#include "foundation/ObjectPoolReclaim.h"
#include "foundation/ObjectPoolReclaimCustom.h"
#include "foundation/ObjectPoolRemove.h"
#include "foundation/ObjectPoolRollback.h"
#include "foundation/Utils.h"

namespace mz {
namespace {

Ref<ObjectPool> instance;

// Live idle entries only: an idle instance may have been destroyed by someone else.
int LiveIdle(const ObjectPool::PoolItem& item) {
    return static_cast<int>(std::count_if(item.objects.begin(), item.objects.end(),
                                          [](const Ref<GameObject>& r) { return static_cast<bool>(r); }));
}

}  // namespace

ObjectPool* ObjectPool::Instance() {
    if (!instance) {
        GameObject* go = GameObject::Create("ObjectPool");
        go->transform().SetLocalPosition(Vector3(10000, 10000, 10000));
        GameObject* box = GameObject::Create("ObjectPoolContainer", go);
        box->transform().SetLocalPosition(Vector3(0, 0, 0));
        auto* pool = go->AddComponent<ObjectPool>();
        pool->poolContainer = box;
        instance = pool;
    }
    return instance.Get();
}

void ObjectPool::safeDestroy() {
    // Another ObjectPool component going away must not unregister the current one. Once the
    // reference is cleared, the next Instance call builds a new pool.
    if (instance == this) instance.Reset();
}

// Entries are keyed by the template's address. The shared pointer kept in the entry holds the
// template alive, so that another template cannot turn up at the same address.
ObjectPool::PoolItem& ObjectPool::ItemFor(const std::shared_ptr<const Template>& tmpl) {
    PoolItem& item = poolItems[tmpl.get()];
    if (!item.poolTemplate) item.poolTemplate = tmpl;
    return item;
}

int ObjectPool::IdleCount(const Template& tmpl) const {
    auto it = poolItems.find(&tmpl);
    return it == poolItems.end() ? 0 : LiveIdle(it->second);
}

GameObject* ObjectPool::GetObject(std::string_view resource) {
    auto tmpl = Template::Load(resource);  // logs a missing or bad template
    return tmpl ? GetObject(tmpl) : nullptr;
}

GameObject* ObjectPool::GetObject(const std::shared_ptr<const Template>& tmpl) {
    assert(tmpl && "GetObject needs a template");
    if (!tmpl) return nullptr;
    PoolItem& item = ItemFor(tmpl);
    // Entries whose object was destroyed meanwhile are dropped on the way: from dead, dead, live,
    // the third is returned and the queue ends empty.
    while (!item.objects.empty()) {
        GameObject* go = item.objects.front().Get();
        item.objects.pop_front();
        if (!go) continue;
        // Without this change of state the next Reclaim would return early and the instance would
        // never get back into the pool.
        if (auto* r = go->GetComponent<ObjectPoolReclaim>()) r->state = ObjectPoolReclaim::State::InUse;
        Utils::ObjectActive(go, true);
        if (auto* d = go->GetComponent<ObjectPoolDisable>()) d->DeactivateRecorded();
        return go;
    }
    // Counts requests that found no idle instance, even if the creation then fails; Preinit calls
    // CreateInstance directly and is not counted.
    ++onDemand;
    return CreateInstance(tmpl);
}

// Leaves poolItems alone: a new instance enters an idle list only when it is reclaimed.
GameObject* ObjectPool::CreateInstance(const std::shared_ptr<const Template>& tmpl) {
    GameObject* go = World::Current().Instantiate(*tmpl);
    if (!go) return nullptr;  // the engine has logged why
    go->AddComponent<ObjectPoolDisable>()->Record(*go);
    // Added before recording, so that both companions count as original components.
    auto* reclaim = go->AddComponent<ObjectPoolReclaim>();
    reclaim->Record(*go, tmpl);
    return go;
}

void ObjectPool::Reclaim(GameObject* go) {
    if (!go || go->IsDestroyed()) return;
    auto* reclaim = go->GetComponent<ObjectPoolReclaim>();
    // Given back twice, or already on its way out: it must not enter an idle list again.
    if (reclaim && reclaim->state != ObjectPoolReclaim::State::InUse) return;

    World& world = go->world();
    Utils::ObjectActive(go, true);
    for (ObjectPoolRollback* rollback : go->GetComponentsInChildren<ObjectPoolRollback>(true)) rollback->Rollback();

    // Without ObjectPoolReclaim there is no recorded template or original state to go back to, so
    // the object is destroyed, as is one marked by MarkDestroy. Discarded is set first so that
    // another Reclaim before the object is gone stops at the state check.
    if (!reclaim || go->GetComponent<ObjectPoolDestroy>()) {
        if (reclaim) reclaim->state = ObjectPoolReclaim::State::Discarded;
        world.Destroy(go);
        return;
    }

    if (GameObject* box = poolContainer.Get()) go->SetParent(box, false);

    // Components added since creation (tweens, sequences) go at once; collected first
    // because destroying changes the list.
    std::vector<Component*> added;
    for (const auto& c : go->components())
        if (!reclaim->IsOriginal(*c)) added.push_back(c.get());
    for (Component* c : added) world.DestroyImmediate(c);
    // Hooks run before the resets below, so what they change in the root's local transform, tag or
    // layer is overwritten.
    for (ObjectPoolReclaimCustom* custom : go->GetComponents<ObjectPoolReclaimCustom>()) custom->OnReclaim();

    Transform& t = go->transform();
    t.SetLocalPosition(Vector3(0, 0, 0));
    t.SetLocalScale(reclaim->originalScale);
    t.SetLocalRotation(reclaim->originalRotation);
    go->SetTag(reclaim->originalTag);
    go->SetLayer(reclaim->originalLayer);

    PoolItem& item = ItemFor(reclaim->poolTemplate);
    // Dead entries go before the limit is checked; otherwise destroyed instances would take up
    // places and a usable one would be thrown away.
    std::erase_if(item.objects, [](const Ref<GameObject>& r) { return !r; });
    if (static_cast<int>(item.objects.size()) >= PoolItem::MAX_OBJECTS) {
        reclaim->state = ObjectPoolReclaim::State::Discarded;
        world.Destroy(go);
        return;
    }
    // The root stays: it is about to be entered as idle.
    for (ObjectPoolRemove* marker : go->GetComponentsInChildren<ObjectPoolRemove>(true))
        if (&marker->gameObject() != go) world.Destroy(&marker->gameObject());
    Utils::ObjectActive(go, false);
    reclaim->state = ObjectPoolReclaim::State::Idle;
    // Added at the back while GetObject takes from the front, so the instance idle longest is
    // reused first.
    item.objects.emplace_back(go);
}

void ObjectPool::PreinitItem(std::string_view res, int count) {
    for (auto& p : preinitObjs) {
        if (p.res == res) {
            // A name has one target. A later call replaces its count: 0 switches it off, and a
            // positive number revives a target that Preinit dropped.
            p.count = count;
            return;
        }
    }
    auto tmpl = Template::Load(res);
    if (!tmpl) return;  // logged by the loader; a missing template is never pre-created
    preinitObjs.push_back(PreinitData{std::string(res), std::move(tmpl), count});
}

void ObjectPool::MarkRollback(GameObject* go) {
    // Record runs on the first mark only; marking again keeps what was recorded then.
    if (!go || go->GetComponent<ObjectPoolRollback>()) return;
    go->AddComponent<ObjectPoolRollback>()->Record();
}

void ObjectPool::MarkDestroy(GameObject* go) {
    if (go && !go->GetComponent<ObjectPoolDestroy>()) go->AddComponent<ObjectPoolDestroy>();
}

void ObjectPool::MarkRemove(GameObject* go) {
    if (go && !go->GetComponent<ObjectPoolRemove>()) go->AddComponent<ObjectPoolRemove>();
}

// Affects idle instances only: those in use can still be reclaimed later, and the entries stay
// with their templates. The preinit targets stay too, so Preinit may fill the lists again.
void ObjectPool::ClearAll() {
    for (auto& [key, item] : poolItems) {
        for (const auto& ref : item.objects) {
            if (GameObject* go = ref.Get()) {
                if (auto* r = go->GetComponent<ObjectPoolReclaim>()) r->state = ObjectPoolReclaim::State::Discarded;
                go->world().Destroy(go);
            }
        }
        item.objects.clear();
    }
}

void ObjectPool::Update() {
    if (preinitEnabled) Preinit();
}

void ObjectPool::Preinit() {
    // preinitTime is the creation time not yet paid off, and each second of frame time pays off
    // PREINIT_TIME_PER_SECOND. After an instance that cost three times that amount, creation
    // pauses for about two seconds.
    if (preinitTime > 0) preinitTime = std::max(0.0f, preinitTime - Time::deltaTime() * PREINIT_TIME_PER_SECOND);
    if (preinitTime >= PREINIT_TIME_PER_SECOND) return;

    // The target furthest from being met first; ties go to the first registered.
    int chosen = -1;
    int chosenIdle = 0;
    for (size_t i = 0; i < preinitObjs.size(); ++i) {
        const PreinitData& p = preinitObjs[i];
        auto it = poolItems.find(p.poolTemplate.get());
        // Instances in use do not count, so a target falls short again once its idle ones are
        // handed out.
        const int idle = it == poolItems.end() ? 0 : LiveIdle(it->second);
        if (idle >= p.count) continue;
        // The fewest live idle instances win, not the largest shortfall: 1 of 2 is chosen before 3
        // of 10.
        if (chosen < 0 || idle < chosenIdle) {
            chosen = static_cast<int>(i);
            chosenIdle = idle;
        }
    }
    if (chosen < 0) return;

    // Real time, not frame time: this is the stall the player would notice.
    World& world = World::Current();
    const double start = world.realtimeSinceStartupPrecise();
    const std::string res = preinitObjs[chosen].res;
    // Copied: components created with the instance may register more targets.
    const std::shared_ptr<const Template> tmpl = preinitObjs[chosen].poolTemplate;
    GameObject* go = CreateInstance(tmpl);
    if (go) {
        // A new instance takes the same path as a returned one, which resets, deactivates and
        // queues it.
        Reclaim(go);
    } else {
        // Bad template data would fail again every frame: stop trying until re-registered.
        Log::Warning("ObjectPool: cannot pre-create '" + res + "'; target dropped");
        for (auto& p : preinitObjs)
            if (p.res == res) p.count = 0;
    }
    // The time is charged after a failed attempt too, and it includes the Reclaim.
    preinitTime += static_cast<float>(world.realtimeSinceStartupPrecise() - start);
}

}  // namespace mz
