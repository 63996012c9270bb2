#pragma once
// Position, rotation and scale of a GameObject relative to its parent. World values
// are computed from the parent chain on request; the hierarchy itself lives in
// GameObject (which owns its children).

#include <cstdint>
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
    void SetLocalPosition(const Vector3& p) {
        localPosition_ = p;
        localDirty_ = true;
        ++changes_;
    }
    void SetLocalRotation(const Quaternion& q) {
        localRotation_ = q;
        localDirty_ = true;
        ++changes_;
    }
    void SetLocalScale(const Vector3& s) {
        localScale_ = s;
        localDirty_ = true;
        ++changes_;
    }
    Vector3 localEulerAngles() const { return EulerAngles(localRotation_); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(QuaternionEuler(degrees)); }

    // World space.
    Vector3 position() const;
    void SetPosition(const Vector3& worldPosition);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& worldRotation);
    Vector3 lossyScale() const;
    Vector3 eulerAngles() const { return EulerAngles(rotation()); }

    Matrix4x4 localMatrix() const;
    // Cached: recomputed only when this transform or one of its parents changed (or
    // the parent is another object) since the last call.
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    // The cached world matrix, valid until this transform or a parent changes, and its
    // version: unique in the run, so an equal version is an equal matrix.
    const Matrix4x4& WorldMatrix(std::uint64_t& version) const {
        const Matrix4x4& m = WorldMatrixCached();
        version = worldVersion_;
        return m;
    }
    Vector3 TransformPoint(const Vector3& local) const { return MultiplyPoint(localToWorldMatrix(), local); }
    Vector3 InverseTransformPoint(const Vector3& world) const { return MultiplyPoint(worldToLocalMatrix(), world); }

    // Hierarchy shortcuts (GameObject holds the hierarchy).
    Transform* parent() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    // A direct child by name, or a path of names separated by '/'; inactive objects included.
    Transform* Find(std::string_view path) const;
    void SetParent(Transform* parent, bool worldPositionStays = true);

    // Called wherever an object's parent changes (the world's attach and detach), so
    // that no world matrix checked before is taken as current after.
    static void NoteHierarchyChanged() { ++changes_; }

private:
    GameObject* owner_;
    Vector3 localPosition_{0.0f};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1.0f};

    // The matrices are read far more often than the transforms change (every renderer
    // every frame). A world matrix is valid while its own local values, its parent and
    // the parent's world matrix (by version, unique across all transforms) are the ones
    // it was made from.
    const Matrix4x4& LocalMatrixCached() const;
    const Matrix4x4& WorldMatrixCached() const;
    mutable Matrix4x4 localCache_{1.0f};
    mutable Matrix4x4 worldCache_{1.0f};
    mutable bool localDirty_ = true;
    mutable bool worldValid_ = false;  // worldCache_ holds this transform's current local matrix
    mutable const Transform* parentSeen_ = nullptr;
    mutable std::uint64_t parentVersionSeen_ = 0;
    mutable std::uint64_t worldVersion_ = 0;
    // A world matrix checked since the last change of any transform or parent anywhere
    // is current without walking up its parents: within a frame's render walk most
    // parents are checked once, not once per descendant.
    mutable std::uint64_t checkedAt_ = 0;
    static inline std::uint64_t changes_ = 1;  // bumped by every local change and reparenting
};

}  // namespace mz
