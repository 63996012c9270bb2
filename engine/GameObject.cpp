/*
 * Implements the object tree: activation, moving between parents, attaching components and
 * delivering messages. An object is owned by a unique_ptr in its parent's children or in a scene's
 * roots, while parent_ and rootScene_ point back up, so list and back pointer have to change
 * together. SetActive and SetParent finish by having the world refresh the active state, because
 * it depends on the ancestors as well as on the object's own flag.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/World.h"

namespace mz {

GameObject::GameObject(World& world, std::string name) : Object(std::move(name)), world_(&world), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) {
    return World::Current().CreateObject(std::move(name));
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return World::Current().CreateObject(std::move(name), parent);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_->RefreshActive(*this);
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

int GameObject::GetSiblingIndex() const {
    // The siblings are the parent's children, or the scene's roots for a root object. With
    // neither, the object's own children stand in; it is not among them, so the result is 0.
    const auto& list = parent_ ? parent_->children_ : (rootScene_ ? rootScene_->roots_ : children_);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

Scene* GameObject::scene() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    // The scene is read from the topmost ancestor, so moving a root takes its whole subtree along
    // without touching the descendants.
    return o->rootScene_;
}

std::string GameObject::HierarchyPath() const {
    std::string path = name();
    // Names are put in front while climbing: "Hand" becomes "Arm/Hand", then "Body/Arm/Hand".
    for (const GameObject* p = parent_; p; p = p->parent_) path = p->name() + "/" + path;
    return path;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (destroying_) return;
    // Staying under the same parent keeps the sibling order. A null parent is a no-op only for an
    // object that is already a scene root; one in no scene goes on and is placed in the active
    // scene.
    if (newParent == parent_ && (newParent || rootScene_)) return;
    // The walk starts at newParent itself, so an object cannot become its own parent either. A
    // cycle would make the loops that climb parent_ run forever.
    for (const GameObject* p = newParent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("SetParent: '" + name() + "' cannot become a child of its own descendant");
            return;
        }
    }
    // The world pose and the scene are derived from the current ancestors, so they must be read
    // before Detach cuts that link.
    const Vector3 worldPos = transform_.position();
    const Quaternion worldRot = transform_.rotation();
    const Vector3 worldScale = transform_.lossyScale();
    Scene* targetScene = newParent ? nullptr : scene();
    if (!newParent && !targetScene) targetScene = world_->activeScene();

    // From here until the push_back below, this local pointer is the object's only owner; leaving
    // the function in between would destroy the object.
    std::unique_ptr<GameObject> self = world_->Detach(*this);
    if (newParent) {
        parent_ = newParent;
        Transform::NoteHierarchyChanged();
        newParent->children_.push_back(std::move(self));
    } else {
        rootScene_ = targetScene;
        targetScene->roots_.push_back(std::move(self));
    }
    if (worldPositionStays) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
        const Vector3 parentScale = parent_ ? parent_->transform_.lossyScale() : Vector3(1.0f);
        // World scale 6 under a parent scale of 2 gives a local scale of 3. An axis where the
        // parent's scale is 0 takes the world value unchanged instead of dividing by zero.
        auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
        transform_.SetLocalScale(
            {div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y), div(worldScale.z, parentScale.z)});
    }
    world_->RefreshActive(*this);
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner_ = this;
    if (destroying_) {
        // Added to an object on its way out: it goes with the object, without callbacks.
        raw->destroying_ = true;
        raw->InvalidateToken();
    }
    components_.push_back(std::move(component));
    if (activeInHierarchy_ && !destroying_) world_->ActivateComponent(*raw);
    return raw;
}

int GameObject::SendMessage(std::string_view method, const MessageArg& arg) {
    if (!activeInHierarchy_) return 0;
    // Snapshot: a receiver may add or destroy components of this object.
    std::vector<Ref<Component>> targets;
    // Components without a message table are left out here, which is why the loop below can use
    // GetMessageTable() unchecked.
    targets.reserve(components_.size());
    for (const auto& c : components_)
        if (!c->destroying_ && c->GetMessageTable()) targets.emplace_back(c.get());
    int reached = 0;
    World::CallbackScope scope(*world_);
    for (const auto& ref : targets) {
        Component* c = ref.Get();
        if (!c || c->destroying_) continue;
        const MessageTable::Handler* handler = c->GetMessageTable()->Find(method);
        // A component without this receiver is passed over silently; one that has it but rejects
        // the argument is logged and not counted.
        if (!handler) continue;
        if ((*handler)(*c, arg))
            ++reached;
        else
            Log::Warning("SendMessage '" + std::string(method) + "' to '" + HierarchyPath() +
                         "': argument does not fit the receiver");
    }
    return reached;
}

}  // namespace mz
