#pragma once
// A mask for a UI area: a copy of `sharedMesh` moved `depth` toward the camera (uvs all
// zero), whose bounds are the anchored `size` rectangle, flat at z 0. What it masks is
// the material's business (a depth-only one writes depth alone). Built when it wakes.

#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/toolkit/SpriteBase.h"

namespace mz {

class BoxCollider;
class Mesh;
class MeshFilter;

class UIMaskMesh : public ComponentOf<UIMaskMesh> {
public:
    SpriteBase::Anchor anchor = SpriteBase::Anchor::MiddleCenter;
    Vector2 size{1.0f, 1.0f};  // local units, bounds only
    float depth = 1;           // local units toward the camera
    std::shared_ptr<const Mesh> sharedMesh;

    void Build();
    Mesh& FillMesh(Mesh& mesh) const;
    MeshFilter* ThisMeshFilter();
    BoxCollider* ThisBoxCollider();
    // Resizes by dragged corners as the gradient strip does, then builds.
    void ReshapeBounds(const Vector3& dMin, const Vector3& dMax);

    // Parameters: "anchor", "size" [w, h], "depth"; "shape": "quad" (a unit quad centred
    // on the origin) when the scene gives no mesh of its own.
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Ref<MeshFilter> _thisMeshFilter;
    Ref<BoxCollider> _thisBoxCollider;
    std::shared_ptr<Mesh> ownMesh_;
};

}  // namespace mz
