#pragma once
// A component: behaviour attached to a GameObject, owned by it.
//
// Lifecycle, all on the main thread:
//   Awake       once, the first time the object is active in the hierarchy
//               (at once when added to an active object)
//   OnEnable    each time the component becomes enabled on an active object
//   Start       once, at the start of the frame after the component was first
//               enabled, before its first Update
//   Update      every frame while enabled on an active object (after Start)
//   LateUpdate  every frame after all Updates
//   OnDisable   each time it stops being enabled and active
//   OnDestroy   when its destruction takes effect (only if Awake ran)
// plus the application callbacks (pause, focus, quit), which reach every live component.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/Message.h"
#include "engine/Object.h"

namespace mz {

class GameObject;
class Transform;
class ComponentParams;
class CloneMap;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    // The component's own switch. Components that have no per-frame behaviour
    // ignore it, as in any engine.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    // The registered type name (set by the registry when created from data, else empty).
    const std::string& typeName() const { return typeName_; }

    // Receivers by method name (see Message.h); null when the class has none.
    virtual const MessageTable* GetMessageTable() const { return nullptr; }

    // Reads the component's parameters from scene or template data. Bad data calls
    // params.Fail(), which names the file and node.
    virtual void Load(const ComponentParams& /*params*/) {}

    // A copy for GameObject cloning: null when the type cannot be copied (the clone
    // then goes without it and a warning is logged). Use ComponentOf<> to get one.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // After a whole hierarchy was cloned: point references into the source
    // hierarchy at the copies instead.
    virtual void RemapReferences(const CloneMap& /*map*/) {}

    // Called by the render system on every component of an object whose renderer
    // starts or stops being seen by some camera.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

protected:
    // Copies carry the switch only; the world wires the copy up anew.
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // Doing nothing here, they say so: the frame's walks leave out a component whose
    // class has neither, from the frame after their first call on. An override never
    // calls them.
    virtual void Update() { updateEmpty_ = true; }
    virtual void LateUpdate() { lateEmpty_ = true; }
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class World;
    friend class ComponentRegistry;

    GameObject* owner_ = nullptr;
    std::string typeName_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledState_ = false;  // OnEnable delivered and OnDisable not yet
    bool destroying_ = false;
    bool startQueued_ = false;
    bool updateEmpty_ = false;  // its Update is this class's (empty) one
    bool lateEmpty_ = false;    // likewise LateUpdate
};

// dynamic_cast<T*>(c), cheaper for a final T (the lookups of every frame: renderers,
// filters): the exact type is all there is to compare. Every component class lives in the
// game's one executable (static libraries, nothing loaded as a plug-in), so each has one
// type_info: comparing addresses is exact, and a mismatch costs no comparison of names.
template <class T>
T* ComponentCast(Component* c) {
    if constexpr (std::is_final_v<T>)
        return c && &typeid(*c) == &typeid(T) ? static_cast<T*>(c) : nullptr;
    else
        return dynamic_cast<T*>(c);
}

// Gives a component class a Clone() through its copy constructor.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace mz
