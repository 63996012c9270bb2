#pragma once
// Base of everything the world owns (game objects and components): a name, a unique
// instance id and the token that weak handles (Ref) follow.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Ref.h"

namespace mz {

class Object {
public:
    Object();
    explicit Object(std::string name);
    // A copy is a new object: same name, new id, new token.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::int64_t InstanceId() const { return id_; }

    // True once destruction has taken effect; a Ref to it reads null from then on.
    bool IsDestroyed() const { return !token_->target; }

private:
    friend class World;
    friend class GameObject;
    // Called by the world when destruction takes effect.
    void InvalidateToken() { token_->target = nullptr; }
    // The id the next object would take goes unused: a check that makes no object where a
    // load makes one keeps every later id what the load's would be.
    static void SkipInstanceId();

    template <class T>
    friend class Ref;
    std::string name_;
    std::int64_t id_;
    std::shared_ptr<ObjectToken> token_;
};

template <class T>
Ref<T>::Ref(T* object) {
    if (object) token_ = static_cast<const Object*>(object)->token_;
}

// True when the handle's target is gone (the game's "destroyed or never set" test).
template <class T>
bool IsNull(const Ref<T>& ref) {
    return !ref;
}

}  // namespace mz
