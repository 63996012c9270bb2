#include "engine/World.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <deque>
#include <nlohmann/json.hpp>

#include "engine/CloneMap.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/StopRequest.h"
#include "engine/Template.h"

namespace mz {
namespace {

World* current = nullptr;

// Sets a flag for the scope's life, also when an exception leaves it.
struct FlagScope {
    bool& flag;
    explicit FlagScope(bool& f) : flag(f) { flag = true; }
    ~FlagScope() { flag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;
};

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

World::World(WorldOptions options)
    : previous_(current),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad")),
      screenWidth_(options.screenWidth),
      screenHeight_(options.screenHeight),
      screenDpi_(options.screenDpi > 0 ? options.screenDpi : 0.0f),
      steppedClock_(options.steppedClock),
      realStart_(SteadySeconds()) {
    // Each world counts in a range of its own: a walk kept by a world that is gone never
    // matches one made at the same address.
    static std::uint64_t worlds = 0;
    hierarchyEpoch_ = ++worlds << 40;
    scenes_.push_back(std::make_unique<Scene>("Default"));
    activeScene_ = scenes_.back().get();
    current = this;
}

World::~World() {
    if (!quitting_) Quit();
    // Freed while this is still the current world: destructors may look it up.
    FreeGraveyard();
    // Worlds need not go in the order they came: unlink this one from the chain.
    if (current == this) {
        current = previous_;
    } else {
        for (World* w = current; w; w = w->previous_)
            if (w->previous_ == this) {
                w->previous_ = previous_;
                break;
            }
    }
}

void World::FreeGraveyard() {
    graveyardComponents_.clear();
    graveyardObjects_.clear();
    graveyardScenes_.clear();
}

World& World::Current() {
    assert(current && "no world: construct an mz::World first");
    return *current;
}

bool World::HasCurrent() {
    return current != nullptr;
}

float World::realtimeSinceStartup() const {
    return static_cast<float>(realtimeSinceStartupPrecise());
}

double World::realtimeSinceStartupPrecise() const {
    return steppedClock_ ? steppedRealTime_ : SteadySeconds() - realStart_;
}

void World::SetScreenSize(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
}

// ---------------------------------------------------------------- frame loop

void World::Step(float frameSeconds, bool quitFollows) {
    if (frameSeconds < 0) frameSeconds = 0;
    ++frameCount_;
    unscaledDeltaTime_ = frameSeconds;
    deltaTime_ = frameSeconds * timeScale_;
    unscaledTime_ += frameSeconds;
    time_ += deltaTime_;
    if (steppedClock_) steppedRealTime_ += frameSeconds;

    inStep_ = true;
    input_.BeginFrame();
    RunLoadPhase();
    RunStartPhase();
    RunUpdatePhase(false);
    RunUpdatePhase(true);
    RunDestroyPhase();
    if (renderHook_) renderHook_(*this);
    if (!quitFollows) Preferences::FlushAtFrameEnd();
    inStep_ = false;
    // A quit during the render hook left its objects for here.
    FreeGraveyard();
}

void World::RunLoadPhase() {
    // Swapped out first: a scene that starts loading another waits for the next frame.
    std::vector<PendingLoad> loads;
    loads.swap(pendingLoads_);
    for (auto& load : loads) {
        const bool loaded = LoadSceneNow(load.name, load.mode);
        // Given up for a stop request: not done, and not a failure to react to; the game
        // is quitting.
        if (!loaded && loadStopped_) continue;
        load.op->failed = !loaded;
        load.op->progress = 1.0f;
        load.op->isDone = true;
    }
}

void World::RunStartPhase() {
    // Swapped out first: components enabled during this phase start next frame.
    std::vector<Ref<Component>> starting;
    starting.swap(pendingStart_);
    for (auto& ref : starting) {
        Component* c = ref.Get();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || !c->enabledState_ || c->destroying_) continue;
        c->started_ = true;
        ++hierarchyEpoch_;  // from now on in the update walks
        c->Start();
    }
}

void World::CollectUpdatable(GameObject& object) {
    if (!object.activeInHierarchy_) return;
    for (const auto& c : object.components_)
        if (c->started_ && c->enabledState_ && !c->destroying_ && !(c->updateEmpty_ && c->lateEmpty_))
            updateSnapshot_.push_back(c.get());
    for (const auto& child : object.children_) CollectUpdatable(*child);
}

void World::RunUpdatePhase(bool late) {
    // Snapshot in hierarchy order, kept from phase to phase and frame to frame until the
    // hierarchy epoch moves (something switched on or started, objects moved in or out of
    // the tree, anything destroyed): what was switched off since fails the check at the
    // call, so most frames walk their objects not at all. Raw pointers are safe here:
    // memory is freed only after its object or component left the world, which moves the
    // epoch, and each entry is checked again before its call.
    if (hierarchyEpoch_ != snapshotEpoch_) {
        updateSnapshot_.clear();
        for (const auto& root : persistent_->roots_) CollectUpdatable(*root);
        for (const auto& scene : scenes_)
            for (const auto& root : scene->roots_) CollectUpdatable(*root);
        snapshotEpoch_ = hierarchyEpoch_;
    } else if (!late) {
        // What is switched off now leaves the kept snapshot: switched on again during this
        // phase (which moves the epoch), it waits for the next frame as if walked now.
        std::erase_if(updateSnapshot_, [](const Component* c) { return !c->enabledState_ || c->destroying_; });
    }
    for (size_t i = 0; i < updateSnapshot_.size(); ++i) {
        Component* c = updateSnapshot_[i];
        if (!c->enabledState_ || c->destroying_ || (late ? c->lateEmpty_ : c->updateEmpty_)) continue;
        if (late)
            c->LateUpdate();
        else
            c->Update();
    }
}

void World::RunDestroyPhase() {
    // OnDestroy may destroy more: keep flushing until nothing is pending.
    while (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()) {
        std::vector<Ref<GameObject>> objects;
        objects.swap(pendingDestroyObjects_);
        std::vector<Ref<Component>> components;
        components.swap(pendingDestroyComponents_);
        for (auto& c : components)
            if (c) DestroyImmediate(c.Get());
        for (auto& o : objects)
            if (o) DestroyImmediate(o.Get());
    }
    // Freed last, after every callback of the frame has returned.
    FreeGraveyard();
}

// ---------------------------------------------------------------- activation

void World::RefreshActive(GameObject& o) {
    const bool parentActive = o.parent_ ? o.parent_->activeInHierarchy_ : o.rootScene_ != nullptr;
    const bool desired = o.activeSelf_ && parentActive && !o.destroying_;
    if (desired == o.activeInHierarchy_) return;
    o.activeInHierarchy_ = desired;
    ++hierarchyEpoch_;
    // Snapshots: callbacks may destroy or move components and children out of the lists
    // (added ones switch themselves on attach), or flip the flag back (then stop).
    std::vector<Ref<Component>> components;
    components.reserve(o.components_.size());
    for (const auto& c : o.components_) components.emplace_back(c.get());
    for (size_t i = 0; i < components.size() && o.activeInHierarchy_ == desired; ++i) {
        Component* c = components[i].Get();
        if (!c) continue;
        if (desired)
            ActivateComponent(*c);
        else
            DeactivateComponent(*c);
    }
    std::vector<Ref<GameObject>> children;
    children.reserve(o.children_.size());
    for (const auto& child : o.children_) children.emplace_back(child.get());
    for (size_t i = 0; i < children.size() && o.activeInHierarchy_ == desired; ++i) {
        GameObject* child = children[i].Get();
        if (child && child->parent_ == &o) RefreshActive(*child);
    }
}

void World::ActivateComponent(Component& c) {
    if (c.destroying_) return;
    CallbackScope scope(*this);
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
        if (c.destroying_ || !c.owner_->activeInHierarchy_) return;
    }
    if (c.enabled_ && !c.enabledState_) {
        c.enabledState_ = true;
        ++hierarchyEpoch_;
        c.OnEnable();
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            pendingStart_.emplace_back(&c);
        }
    }
}

void World::DeactivateComponent(Component& c) {
    if (!c.enabledState_) return;
    CallbackScope scope(*this);
    c.enabledState_ = false;
    c.OnDisable();
}

// ---------------------------------------------------------------- objects

GameObject* World::CreateObject(std::string name, GameObject* parent) {
    return Attach(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))), parent);
}

GameObject* World::Attach(std::unique_ptr<GameObject> built, GameObject* parent) {
    ++hierarchyEpoch_;
    Transform::NoteHierarchyChanged();
    GameObject* raw = built.get();
    if (parent && !parent->destroying_) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(built));
    } else {
        AttachRoot(std::move(built), *activeScene_);
    }
    RefreshActive(*raw);
    return raw;
}

void World::AttachRoot(std::unique_ptr<GameObject> object, Scene& scene) {
    ++hierarchyEpoch_;
    Transform::NoteHierarchyChanged();
    object->parent_ = nullptr;
    object->rootScene_ = &scene;
    scene.roots_.push_back(std::move(object));
}

std::unique_ptr<GameObject> World::Detach(GameObject& o) {
    ++hierarchyEpoch_;
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (o.parent_)
        list = &o.parent_->children_;
    else if (o.rootScene_)
        list = &o.rootScene_->roots_;
    std::unique_ptr<GameObject> owned;
    if (list) {
        for (auto it = list->begin(); it != list->end(); ++it) {
            if (it->get() == &o) {
                owned = std::move(*it);
                list->erase(it);
                break;
            }
        }
    }
    o.parent_ = nullptr;
    o.rootScene_ = nullptr;
    Transform::NoteHierarchyChanged();
    return owned;
}

void World::Destroy(GameObject* object) {
    if (object && !object->destroying_) pendingDestroyObjects_.emplace_back(object);
}

void World::Destroy(Component* component) {
    if (component && !component->destroying_) pendingDestroyComponents_.emplace_back(component);
}

void World::DestroyTree(GameObject& o) {
    CallbackScope scope(*this);
    o.destroying_ = true;
    o.activeInHierarchy_ = false;
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (c.destroying_) continue;
        c.destroying_ = true;
        if (c.enabledState_) {
            c.enabledState_ = false;
            c.OnDisable();
        }
    }
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (c.awoken_) {
            c.awoken_ = false;
            c.OnDestroy();
        }
        c.InvalidateToken();
    }
    for (size_t i = 0; i < o.children_.size(); ++i) DestroyTree(*o.children_[i]);
    o.InvalidateToken();
}

void World::DestroyImmediate(GameObject* object) {
    if (!object || object->destroying_) return;
    DestroyTree(*object);
    std::unique_ptr<GameObject> owned = Detach(*object);
    if (owned) graveyardObjects_.push_back(std::move(owned));
}

void World::DestroyImmediate(Component* c) {
    if (!c || c->destroying_) return;
    CallbackScope scope(*this);
    c->destroying_ = true;
    if (c->enabledState_) {
        c->enabledState_ = false;
        c->OnDisable();
    }
    if (c->awoken_) {
        c->awoken_ = false;
        c->OnDestroy();
    }
    c->InvalidateToken();
    ++hierarchyEpoch_;
    auto& list = c->owner_->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == c) {
            graveyardComponents_.push_back(std::move(*it));
            list.erase(it);
            break;
        }
    }
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object || object->destroying_) return;
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    if (root->rootScene_ == persistent_.get()) return;
    std::unique_ptr<GameObject> owned = Detach(*root);
    if (!owned) return;
    AttachRoot(std::move(owned), *persistent_);
    RefreshActive(*root);
}

GameObject* World::Find(std::string_view path) const {
    const bool fromRoot = !path.empty() && path.front() == '/';
    if (fromRoot) path.remove_prefix(1);
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);

    auto matchRest = [&](GameObject* start) -> GameObject* {
        if (rest.empty()) return start;
        Transform* t = start->transform().Find(rest);
        return t && t->gameObject().activeInHierarchy() ? &t->gameObject() : nullptr;
    };

    std::deque<GameObject*> queue;
    for (GameObject* root : RootObjects()) queue.push_back(root);
    while (!queue.empty()) {
        GameObject* o = queue.front();
        queue.pop_front();
        if (!o->activeInHierarchy_) continue;
        if (o->name() == first)
            if (GameObject* found = matchRest(o)) return found;
        if (!fromRoot)
            for (const auto& child : o->children_) queue.push_back(child.get());
    }
    return nullptr;
}

std::vector<int> World::HierarchyKey(const GameObject& object) const {
    std::vector<int> key;
    const GameObject* top = &object;
    for (; top->parent(); top = top->parent()) key.push_back(top->GetSiblingIndex());
    const std::vector<GameObject*> roots = RootObjects();
    const auto it = std::find(roots.begin(), roots.end(), top);
    key.push_back(static_cast<int>(it - roots.begin()));
    std::reverse(key.begin(), key.end());
    return key;
}

std::vector<GameObject*> World::RootObjects() const {
    // A root being destroyed is out of the world already, though still in its scene's list
    // (until its destroy returns, or until a quit's sweep).
    std::vector<GameObject*> out;
    for (const auto& r : persistent_->roots_)
        if (!r->destroying_) out.push_back(r.get());
    for (const auto& s : scenes_)
        for (const auto& r : s->roots_)
            if (!r->destroying_) out.push_back(r.get());
    return out;
}

void World::SweepDestroyedRoots() {
    auto sweep = [this](Scene& scene) {
        std::vector<std::unique_ptr<GameObject>> kept;
        kept.reserve(scene.roots_.size());
        for (auto& root : scene.roots_) {
            if (root->destroying_) {
                root->rootScene_ = nullptr;
                graveyardObjects_.push_back(std::move(root));
            } else {
                kept.push_back(std::move(root));
            }
        }
        scene.roots_.swap(kept);
        ++hierarchyEpoch_;
    };
    sweep(*persistent_);
    for (auto& scene : scenes_) sweep(*scene);
}

// ---------------------------------------------------------------- templates

std::unique_ptr<GameObject> World::Build(const NodeDesc& node, const Template& file, int templateDepth, int level,
                                         bool checkOnly) {
    constexpr int kMaxTemplateDepth = 32;
    if (buildingScene_ && StopRequest::Requested()) throw LoadStopped{};
    // Each file keeps within the limit by itself; instancing can stack them deeper.
    if (level > Template::kMaxDepth)
        throw AssetError(file.file() + ": node '" + node.path + "': objects nest deeper than " +
                         std::to_string(Template::kMaxDepth) + " levels, templates included");
    std::unique_ptr<GameObject> object;
    if (!node.templatePath.empty()) {
        if (templateDepth >= kMaxTemplateDepth)
            throw AssetError(file.file() + ": node '" + node.path + "': templates nest too deep (a cycle?)");
        std::string error;
        auto inner = Template::Load(node.templatePath, error);
        if (!inner) throw AssetError(file.file() + ": node '" + node.path + "': " + error);
        // The template's top takes this node's place, at its level.
        object = Build(inner->roots().front(), *inner, templateDepth + 1, level, checkOnly);
    } else if (checkOnly) {
        Object::SkipInstanceId();
    } else {
        object.reset(new GameObject(*this, node.name));
        object->activeSelf_ = node.active;
    }
    if (object) {
        if (!node.templatePath.empty()) {
            if (node.name != "GameObject") object->SetName(node.name);
            if (node.hasActive) object->activeSelf_ = node.active;
        }
        if (node.layer) object->layer_ = *node.layer;
        if (node.tag) object->tag_ = *node.tag;
        if (node.position) object->transform_.SetLocalPosition(*node.position);
        if (node.rotation) object->transform_.SetLocalEulerAngles(*node.rotation);
        if (node.scale) object->transform_.SetLocalScale(*node.scale);
    }

    for (const auto& desc : node.components) {
        std::unique_ptr<Component> c = ComponentRegistry::Global().Create(desc.type);
        if (!c)
            throw AssetError(file.file() + ": node '" + node.path + "': unknown component type '" + desc.type + "'");
        ComponentParams params(*desc.params, file.file(), node.path);
        c->enabled_ = params.Bool("enabled", true);
        try {
            c->Load(params);
        } catch (const nlohmann::json::exception& e) {
            params.Fail(std::string("component '") + desc.type + "': " + e.what());
        } catch (const AssetError&) {
            throw;
        } catch (const std::exception& e) {
            // A library parser inside Load refusing the data (std::stoi and the like).
            params.Fail(std::string("component '") + desc.type + "': " + e.what());
        }
        if (object) object->AttachComponent(std::move(c));  // detached: no callbacks yet
    }
    for (const auto& childDesc : node.children) {
        std::unique_ptr<GameObject> child = Build(childDesc, file, templateDepth, level + 1, checkOnly);
        if (!object) continue;
        child->parent_ = object.get();
        object->children_.push_back(std::move(child));
    }
    return object;
}

GameObject* World::Instantiate(const Template& tmpl, GameObject* parent) {
    if (tmpl.roots().empty()) return nullptr;
    try {
        return Attach(Build(tmpl.roots().front(), tmpl, 0, 1), parent);
    } catch (const AssetError& e) {
        lastError_ = e.what();
        Log::Error(lastError_);
        return nullptr;
    }
}

GameObject* World::Instantiate(const GameObject& original, GameObject* parent) {
    CloneMap map;
    std::vector<Component*> copies;
    std::function<std::unique_ptr<GameObject>(const GameObject&)> clone = [&](const GameObject& src) {
        std::unique_ptr<GameObject> o(new GameObject(*this, src.name()));
        map.Add(&src, o.get());
        o->activeSelf_ = src.activeSelf_;
        o->layer_ = src.layer_;
        o->tag_ = src.tag_;
        o->transform_.SetLocalPosition(src.transform_.localPosition());
        o->transform_.SetLocalRotation(src.transform_.localRotation());
        o->transform_.SetLocalScale(src.transform_.localScale());
        for (const auto& c : src.components_) {
            if (c->destroying_) continue;
            std::unique_ptr<Component> copy = c->Clone();
            if (!copy) {
                Log::Warning("Instantiate: a component of '" + src.HierarchyPath() + "' (" + c->typeName() +
                             ") cannot be copied and is left out");
                continue;
            }
            copy->typeName_ = c->typeName_;
            map.Add(c.get(), copy.get());
            copies.push_back(copy.get());
            o->AttachComponent(std::move(copy));
        }
        for (const auto& child : src.children_) {
            if (child->destroying_) continue;
            std::unique_ptr<GameObject> cc = clone(*child);
            cc->parent_ = o.get();
            o->children_.push_back(std::move(cc));
        }
        return o;
    };
    std::unique_ptr<GameObject> root = clone(original);
    if (!parent) {
        root->transform_.SetLocalPosition(original.transform_.position());
        root->transform_.SetLocalRotation(original.transform_.rotation());
        root->transform_.SetLocalScale(original.transform_.lossyScale());
    }
    for (Component* c : copies) c->RemapReferences(map);
    return Attach(std::move(root), parent);
}

// ---------------------------------------------------------------- scenes

bool World::LoadSceneNow(std::string_view name, LoadSceneMode mode) {
    loadStopped_ = false;
    std::string error;
    auto file = LoadSceneFile(name, error);
    std::vector<std::unique_ptr<GameObject>> built;
    if (file) {
        FlagScope building(buildingScene_);
        try {
            for (const auto& node : file->roots()) built.push_back(Build(node, *file, 0, 1));
        } catch (const AssetError& e) {
            error = e.what();
            file.reset();
        } catch (const LoadStopped&) {
            // Nothing built is in the world yet: the objects go with `built`.
            loadStopped_ = true;
            lastError_ = "loading scene '" + std::string(name) + "' given up: a stop was requested";
            return false;
        }
    }
    if (!file) {
        lastError_ = "cannot load scene '" + std::string(name) + "': " + error;
        Log::Error(lastError_);
        return false;
    }
    if (mode == LoadSceneMode::Single) {
        // Taken out first: a callback may load again (it then starts from no scenes).
        // Objects made by callbacks land in the active scene, which is among these, so
        // sweep until none is left. A root already on its way out (the load was asked
        // for from its OnDestroy) stays until its own destroy returns: the scenes go to
        // the graveyard, not away.
        // The roots stay in their scenes, destroyed in place, and go with them: taken out
        // one by one, each scene's list would shift once per root (quadratic).
        std::vector<std::unique_ptr<Scene>> unloading;
        unloading.swap(scenes_);
        ++hierarchyEpoch_;
        for (bool swept = false; !swept;) {
            swept = true;
            for (auto& scene : unloading) {
                // By index: a callback may add roots (to the active scene, one of these) or
                // take one out; the next pass finds any this one stepped over.
                for (size_t i = 0; i < scene->roots_.size(); ++i) {
                    GameObject* root = scene->roots_[i].get();
                    if (root->destroying_) continue;
                    DestroyTree(*root);
                    swept = false;
                }
            }
        }
        for (auto& scene : unloading) graveyardScenes_.push_back(std::move(scene));
        activeScene_ = nullptr;
    }
    scenes_.push_back(std::make_unique<Scene>(std::string(name)));
    ++hierarchyEpoch_;
    Scene& scene = *scenes_.back();
    if (!activeScene_) activeScene_ = &scene;
    std::vector<GameObject*> roots;
    for (auto& object : built) {
        roots.push_back(object.get());
        AttachRoot(std::move(object), scene);
    }
    for (GameObject* root : roots)
        if (!root->IsDestroyed()) RefreshActive(*root);
    return true;
}

bool World::CheckScene(std::string_view name, std::string& error) {
    loadStopped_ = false;
    auto file = LoadSceneFile(name, error);
    if (!file) return false;
    FlagScope building(buildingScene_);
    // Every component made and loaded as a load would, on no object: no callback runs,
    // and each goes once loaded.
    try {
        for (const auto& node : file->roots()) Build(node, *file, 0, 1, true);
    } catch (const AssetError& e) {
        error = e.what();
        return false;
    } catch (const LoadStopped&) {
        loadStopped_ = true;
        error = "checking scene '" + std::string(name) + "' given up: a stop was requested";
        return false;
    }
    return true;
}

bool World::LoadScene(std::string_view name, LoadSceneMode mode) {
    return LoadSceneNow(name, mode);
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    pendingLoads_.push_back({std::string(name), mode, op});
    return op;
}

Scene* World::GetScene(std::string_view name) const {
    for (const auto& s : scenes_)
        if (s->name() == name) return s.get();
    return nullptr;
}

// ---------------------------------------------------------------- application

template <class F>
void World::ForEachComponent(F&& f) {
    std::vector<Ref<Component>> all;
    std::function<void(GameObject&)> collect = [&](GameObject& o) {
        for (const auto& c : o.components_) all.emplace_back(c.get());
        for (const auto& child : o.children_) collect(*child);
    };
    for (GameObject* root : RootObjects()) collect(*root);
    CallbackScope scope(*this);
    for (auto& ref : all)
        if (Component* c = ref.Get(); c && !c->destroying_) f(*c);
}

void World::ApplicationPause(bool paused) {
    ForEachComponent([&](Component& c) {
        if (c.enabledState_) c.OnApplicationPause(paused);
    });
    if (paused) Preferences::FlushNow();
}

void World::ApplicationFocus(bool focused) {
    ForEachComponent([&](Component& c) {
        if (c.enabledState_) c.OnApplicationFocus(focused);
    });
    if (!focused) Preferences::FlushNow();
}

void World::Quit() {
    if (quitting_) return;
    quitting_ = true;
    // Every component that woke up hears of the quit, active or not, so that its
    // clean-up can tell shutdown from an ordinary destroy.
    ForEachComponent([](Component& c) {
        if (c.awoken_) c.OnApplicationQuit();
    });
    // Tear down until nothing is left (a clean-up may still create an object). Each round
    // destroys the roots in order, then takes them out of their scenes in one pass: taken
    // out one by one, each scene's list would shift once per root (quadratic).
    for (int round = 0; round < 8; ++round) {
        std::vector<GameObject*> roots = RootObjects();
        if (roots.empty()) break;
        for (GameObject* root : roots)
            if (!root->destroying_) DestroyTree(*root);
        SweepDestroyedRoots();
    }
    pendingStart_.clear();
    pendingDestroyObjects_.clear();
    pendingDestroyComponents_.clear();
    Preferences::FlushNow();
    // Inside a frame or a callback a caller may still be on the stack of a destroyed
    // component: the end of the frame (or the world's end) frees them.
    if (!inStep_ && callbackDepth_ == 0) FreeGraveyard();
}

}  // namespace mz
