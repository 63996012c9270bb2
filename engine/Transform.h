#pragma once
// Position, rotation and scale of a GameObject relative to its parent. World values
// are computed from the parent chain on request; the hierarchy itself lives in
// GameObject (which owns its children).

#include <string_view>

#include "engine/Math.h"

namespace mz {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    GameObject& gameObject() const { return *owner_; }

    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vector3& p) { localPosition_ = p; }
    void SetLocalRotation(const Quaternion& q) { localRotation_ = q; }
    void SetLocalScale(const Vector3& s) { localScale_ = s; }
    Vector3 localEulerAngles() const { return EulerAngles(localRotation_); }
    void SetLocalEulerAngles(const Vector3& degrees) { localRotation_ = QuaternionEuler(degrees); }

    // World space.
    Vector3 position() const;
    void SetPosition(const Vector3& worldPosition);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& worldRotation);
    Vector3 lossyScale() const;
    Vector3 eulerAngles() const { return EulerAngles(rotation()); }

    Matrix4x4 localMatrix() const { return TRS(localPosition_, localRotation_, localScale_); }
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& local) const { return MultiplyPoint(localToWorldMatrix(), local); }
    Vector3 InverseTransformPoint(const Vector3& world) const { return MultiplyPoint(worldToLocalMatrix(), world); }

    // Hierarchy shortcuts (GameObject holds the hierarchy).
    Transform* parent() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    // A direct child by name, or a path of names separated by '/'; inactive objects included.
    Transform* Find(std::string_view path) const;
    void SetParent(Transform* parent, bool worldPositionStays = true);

private:
    GameObject* owner_;
    Vector3 localPosition_{0.0f};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1.0f};
};

}  // namespace mz
