#pragma once
// The mesh of a gradient background: a vertical strip of equal segments with uvs 0..1
// across and 0..1 up, for a gradient material to colour by position. Built when it
// wakes (1.1 x the virtual width first when fitToWidth is set).
//
// Mesh: 2N + 2 vertices (two per row, from the bottom), 6N indices, each segment split
// along its rising diagonal; N = height / segmentHeight rounded up, at least 1 for a
// strip with height and a segment height of 0 or less, at most kMaxSegments.

#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/toolkit/SpriteBase.h"

namespace mz {

class Mesh;
class MeshFilter;

class GradientBuilder : public ComponentOf<GradientBuilder> {
public:
    static constexpr int kMaxSegments = 4096;

    SpriteBase::Anchor anchor = SpriteBase::Anchor::MiddleCenter;
    Vector2 size{1.0f, 1.0f};  // local units
    float segmentHeight = 1;   // local units
    bool fitToWidth = false;

    // Fills the filter's mesh, or a new one it then holds.
    void Build();
    Mesh& FillMesh(Mesh& mesh) const;
    // The renderer's enabled flag (false, and nothing set, without a renderer).
    bool Enabled() const;
    void SetEnabled(bool on);
    MeshFilter* ThisMeshFilter();
    // Resizes by dragged corners (local units), keeping the undragged corner in place.
    void ReshapeBounds(const Vector3& dMin, const Vector3& dMax);

    // The anchor's offset of a w x h box, local units.
    static Vector3 AnchorOffset(SpriteBase::Anchor anchor, const Vector2& size);

    // Parameters: "anchor", "size" [w, h], "segmentHeight", "fitToWidth".
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Ref<MeshFilter> _thisMeshFilter;
};

}  // namespace mz
