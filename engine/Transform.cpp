/*
 * Computes world-space values from local ones by following the parent chain. Matrices are cached
 * in two stages: a setter marks the local matrix dirty, and the next read rebuilds it and then the
 * world matrix, going up through the parents first. The shared change counter lets a read skip
 * that walk when no transform has changed since its last check. Rotation and scale bypass the
 * matrices and walk the chain each time.
 */
#include "engine/Transform.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/GameObject.h"

namespace mz {

namespace {

// The next version a world matrix takes: unique across every transform of the run.
std::uint64_t NextWorldVersion() {
    static std::uint64_t next = 0;
    return ++next;
}

}  // namespace

const Matrix4x4& Transform::LocalMatrixCached() const {
    if (localDirty_) {
        localCache_ = TRS(localPosition_, localRotation_, localScale_);
        localDirty_ = false;
        // Needed because localMatrix() may clear the dirty flag first; WorldMatrixCached would
        // then not know that its product is out of date.
        worldValid_ = false;
    }
    return localCache_;
}

const Matrix4x4& Transform::WorldMatrixCached() const {
    // The counter starts at 1 and checkedAt_ at 0, so the first call never returns here.
    if (checkedAt_ == changes_) return worldCache_;
    const Matrix4x4& local = LocalMatrixCached();
    const GameObject* p = owner_->parent();
    if (!p) {
        // A remembered parent means the cache was made under it, so an object that has become a
        // root copies its local matrix again.
        if (!worldValid_ || parentSeen_) {
            worldCache_ = local;
            parentSeen_ = nullptr;
            worldValid_ = true;
            worldVersion_ = NextWorldVersion();
        }
        checkedAt_ = changes_;
        return worldCache_;
    }
    const Transform& parent = p->transform();
    const Matrix4x4& parentWorld = parent.WorldMatrixCached();
    // The parent's call above has already refreshed its version. As versions are unique across
    // transforms, another parent at a reused address cannot match.
    if (!worldValid_ || parentSeen_ != &parent || parentVersionSeen_ != parent.worldVersion_) {
        worldCache_ = parentWorld * local;
        parentSeen_ = &parent;
        parentVersionSeen_ = parent.worldVersion_;
        worldValid_ = true;
        worldVersion_ = NextWorldVersion();
    }
    checkedAt_ = changes_;
    return worldCache_;
}

Matrix4x4 Transform::localMatrix() const {
    return LocalMatrixCached();
}

Matrix4x4 Transform::localToWorldMatrix() const {
    return WorldMatrixCached();
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vector3 Transform::position() const {
    const GameObject* p = owner_->parent();
    return p ? p->transform().TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& world) {
    const GameObject* p = owner_->parent();
    SetLocalPosition(p ? p->transform().InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
    Quaternion q = localRotation_;
    // Each ancestor multiplies from the left, giving root * ... * parent * local.
    for (const GameObject* p = owner_->parent(); p; p = p->parent()) q = p->transform().localRotation() * q;
    return q;
}

void Transform::SetRotation(const Quaternion& world) {
    const GameObject* p = owner_->parent();
    SetLocalRotation(p ? glm::inverse(p->transform().rotation()) * world : world);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    // Multiplied per axis without regard to rotation: a local 2 under a parent's 3 gives 6.
    for (const GameObject* p = owner_->parent(); p; p = p->parent()) s *= p->transform().localScale();
    return s;
}

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

int Transform::childCount() const {
    return owner_->childCount();
}

Transform* Transform::GetChild(int index) const {
    GameObject* c = owner_->GetChild(index);
    return c ? &c->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    const GameObject* current = owner_;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : current->children())
            if (!child->IsDestroyed() && child->name() == part) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
        // "Arm/Hand" continues with "Hand", while "Arm/" ends at Arm. The first child of a
        // matching name is taken for good; a later namesake is not tried.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // An empty path never leaves the owner and gives null.
    return current == owner_ ? nullptr : const_cast<Transform*>(&current->transform());
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    owner_->SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

}  // namespace mz
