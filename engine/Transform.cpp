#include "engine/Transform.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/GameObject.h"

namespace mz {

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 m = localMatrix();
    for (const GameObject* p = owner_->parent(); p; p = p->parent()) m = p->transform().localMatrix() * m;
    return m;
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
    localPosition_ = p ? p->transform().InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    Quaternion q = localRotation_;
    for (const GameObject* p = owner_->parent(); p; p = p->parent()) q = p->transform().localRotation() * q;
    return q;
}

void Transform::SetRotation(const Quaternion& world) {
    const GameObject* p = owner_->parent();
    localRotation_ = p ? glm::inverse(p->transform().rotation()) * world : world;
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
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
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return current == owner_ ? nullptr : const_cast<Transform*>(&current->transform());
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    owner_->SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

}  // namespace mz
