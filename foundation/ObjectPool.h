#pragma once
// Reusable instances of packaged templates (pieces, effects, floating texts), keyed
// by template, and created ahead of need in idle frame time.
//
// Every instance the pool creates carries two companions: ObjectPoolDisable (its
// parts that were inactive at creation) and ObjectPoolReclaim (its template and its
// root's scale, rotation, layer, tag and components at creation). Reclaim restores
// that state and parks the instance, inactive, under the pool's container; GetObject
// hands out the oldest idle one, or a new one when none is idle.
//
// Pre-creation spends at most about 5 % of running time: the real time spent creating
// is a debt, paid off at 0.05 s per second of frame time, and nothing is created while
// the debt is 0.05 s or more. At most one instance is created per frame.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "foundation/SafeDestroyScript.h"

namespace mz {

class Template;

class ObjectPool : public SafeDestroyScript {
public:
    struct PoolItem {
        static constexpr int MAX_OBJECTS = 50;  // idle instances kept per template
        std::shared_ptr<const Template> poolTemplate;
        std::deque<Ref<GameObject>> objects;  // idle: taken from the front, returned to the back
    };
    struct PreinitData {
        std::string res;
        std::shared_ptr<const Template> poolTemplate;  // loaded once, at registration
        int count = 0;                                 // idle instances wanted
    };
    // Both the rate at which the creation debt is paid off per second of frame time
    // and the debt (seconds) below which a creation is allowed.
    static constexpr float PREINIT_TIME_PER_SECOND = 0.05f;

    // The pool on the object "ObjectPool" at (10000, 10000, 10000) of the scene that
    // was active when it was first used (not kept across single scene loads), with
    // the child "ObjectPoolContainer" where idle instances wait.
    static ObjectPool* Instance();

    // An active instance of the template at assets/templates/<resource>.json; null
    // (logged) when there is no such template.
    GameObject* GetObject(std::string_view resource);
    // The oldest idle instance, re-activated with the parts that were inactive at its
    // creation inactive again, still under the container at (0, 0, 0); or a new
    // instance at the scene root. The caller re-parents and places it.
    GameObject* GetObject(const std::shared_ptr<const Template>& tmpl);
    // Takes an instance back. Null does nothing; an object that did not come from the
    // pool, or that carries ObjectPoolDestroy, is destroyed (end of frame); so is an
    // instance whose template already has MAX_OBJECTS idle. An instance that is
    // already idle is left as it is.
    void Reclaim(GameObject* go);

    // Registers a pre-creation target (the template is loaded now); for a path already
    // registered only the count changes.
    void PreinitItem(std::string_view res, int count);
    bool PreinitEnabled() const { return preinitEnabled; }
    void SetPreinitEnabled(bool enabled) { preinitEnabled = enabled; }

    // Records go's state for one return (see ObjectPoolRollback), unless already marked.
    void MarkRollback(GameObject* go);
    void MarkDestroy(GameObject* go);
    void MarkRemove(GameObject* go);
    // Destroys every idle instance (end of frame); the templates stay known.
    void ClearAll();

    // Idle instances of a template (for tests and tools).
    int IdleCount(const Template& tmpl) const;
    GameObject* container() const { return poolContainer.Get(); }
    // The pre-creation debt, seconds of real time.
    float preinitDebt() const { return preinitTime; }
    // Instances GetObject created because none was idle, since the pool was made (for
    // tests and tools: what the frames had to make themselves).
    int madeOnDemand() const { return onDemand; }

protected:
    void Update() override;
    void safeDestroy() override;

private:
    GameObject* CreateInstance(const std::shared_ptr<const Template>& tmpl);
    PoolItem& ItemFor(const std::shared_ptr<const Template>& tmpl);
    void Preinit();

    std::vector<PreinitData> preinitObjs;  // in registration order
    bool preinitEnabled = true;
    float preinitTime = 0;  // seconds of real time owed
    int onDemand = 0;
    Ref<GameObject> poolContainer;
    std::unordered_map<const Template*, PoolItem> poolItems;
};

}  // namespace mz
