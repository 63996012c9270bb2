#pragma once
// The shared base of the game's own sliced sprite meshes: each keeps its own vertex,
// uv, colour, normal, tangent and index arrays, computed from the current sprite
// definition, its anchor and its size fields, and hands them to its mesh.
//
// What runs on a change (setters do nothing when the value is the same):
//   anchor, dimensions          UpdateVertices, UpdateCollider
//   SetBorder                   UpdateVertices
//   CreateBoxCollider           UpdateCollider
//   BorderOnly                  UpdateIndices
//   colour (SpriteBase)         UpdateColors
//   scale, sprite (SpriteBase)  as SpriteBase says; UpdateVertices and UpdateGeometry
//                               both recompute the whole geometry
// A full Build makes every array anew; the partial updates rewrite the vertices and uvs
// (UpdateVertices/UpdateGeometry), the colours (UpdateColors) or the triangles
// (UpdateIndices) and leave the rest of the mesh alone.
//
// Units: vertices in local units (atlas pixels x texel size), already scaled;
// dimensions in atlas pixels; borders as fractions (0..1) of the width or height they
// divide. Main thread only.

#include <string>
#include <vector>

#include "engine/toolkit/SpriteBase.h"

namespace mz {

class FrameSprite : public SpriteBase {
public:
    Anchor anchor() const { return _anchor; }
    void SetAnchor(Anchor a);
    bool CreateBoxCollider() const { return _createBoxCollider; }
    void SetCreateBoxCollider(bool on);
    void SetLegacyMode(bool on) { legacyMode = on; }

    // Written by every geometry computation; the box collider is fitted to them (local
    // units, scaled; z from the collider: its centre and half its depth).
    const Vector3& BoundsCenter() const { return boundsCenter; }
    const Vector3& BoundsExtents() const { return boundsExtents; }

    // --- SpriteBase hooks ---
    // The full rebuild of the fixed-count kinds: every array anew, then the mesh, the
    // collider and the material.
    void Build() override;
    void UpdateColors() override { UpdateColorsImpl(); }
    void UpdateVertices() override { UpdateGeometryImpl(); }
    void UpdateGeometry() override { UpdateGeometryImpl(); }
    bool NeedBoxCollider() const override { return _createBoxCollider; }
    void UpdateCollider() override;
    // Resizes by dragged corners (local units the lower-left and upper-right corners of
    // the bounds moved): kinds with dimensions change them, others only move.
    void ReshapeBounds(const Vector3& dMin, const Vector3& dMax) override;

    // |(|value - compValue|) / scale| < 0.01. A scale of 0 (a sprite of no size on that
    // axis) has no relative measure: the values are near only when equal.
    static bool NearEnough(float value, float compValue, float scale);

    // Parameters: those of SpriteBase, "anchor" (0..8 or a name, default LowerLeft),
    // "createBoxCollider", "legacyMode"; kinds with them: "dimensions" [w, h] (pixels,
    // default 50 x 50), "border" [left, bottom, right, top] (fractions, default 0.2 each),
    // "borderOnly".
    void Load(const ComponentParams& params) override;

protected:
    FrameSprite() = default;
    FrameSprite(const FrameSprite&) = default;

    void Awake() override;

    // --- what each kind provides ---
    // The class name the legacy upgrade's error names.
    virtual const char* LegacyName() const = 0;
    // Whether the kind has `dimensions` (and its legacy upgrade sets them).
    virtual bool HasDimensions() const { return false; }
    // The fixed-count kinds: their vertex count, their triangle list (all zero unless
    // the definition is a four-corner quad) and their geometry from the origin.
    virtual int FixedVertexCount() const { return 0; }
    virtual void SetIndices() {}
    virtual void SetSpriteGeom(const SpriteDefinition& /*def*/, float /*colliderOffsetZ*/, float /*colliderExtentZ*/) {}
    // Whether the kind fills per-vertex normals and tangents from the definition's.
    virtual bool FillsNormals() const { return true; }
    // Whether every geometry update also makes a new triangle list.
    virtual bool RemakesTriangles() const { return false; }
    virtual void UpdateGeometryImpl();
    virtual void UpdateColorsImpl();
    virtual void UpdateIndices();

    // The shared setters, made public by the kinds that have these fields.
    const Vector2& dimensions() const { return _dimensions; }
    void SetDimensions(const Vector2& d);
    float BorderLeft() const { return borderLeft; }
    float BorderBottom() const { return borderBottom; }
    float BorderRight() const { return borderRight; }
    float BorderTop() const { return borderTop; }
    void SetBorder(float left, float bottom, float right, float top);
    bool BorderOnly() const { return _borderOnly; }
    void SetBorderOnly(bool on);

    // --- shared steps ---
    // Every vertex gets the sprite colour as an 8-bit vertex colour.
    void SetColors(std::vector<Color32>& colors) const;
    // The collider's depth: its centre z and half its size z (0 and 0.5 without one).
    void ColliderDepth(float& offsetZ, float& extentZ) const;
    // Anchor offset in whole pixels of a w x h pixel area, the bounds it covers (w x h
    // pixels at the texel size, scaled) and the local origin of the layout.
    Vector3 AnchorOrigin(const SpriteDefinition& def, float w, float h, float colliderOffsetZ, float colliderExtentZ);
    // The geometry wrapper of the fixed-count kinds: the collider's depth, the kind's
    // geometry, the normal fill (first and last vertex as the corners), and every vertex
    // at the origin when the definition is not a plain quad.
    void SetGeometry();
    // A 4 x 4 grid from the origin into the vertex and uv arrays from `first`: vertex
    // first + 4 r + c at (xs[c], ys[r]) scaled, uv at fractions (fu[c], fv[r]).
    void SetGrid(const SpriteDefinition& def, const Vector3& origin, const float (&xs)[4], const float (&ys)[4],
                 const float (&fu)[4], const float (&fv)[4], size_t first);
    // The eight border cells of a 4 x 4 grid (48 entries).
    static const int kBorderCells[48];
    // Writes the arrays into the mesh; `colors` and `triangles` too when asked.
    void PushToMesh(bool colors, bool triangles);
    // Upgrades scene data of the old format: the anchor from where the untrimmed
    // bounds lie around the pivot, the dimensions from the scale, then scale 1.
    void PermanentUpgradeLegacyMode();

    std::vector<Vector2> meshUvs;
    std::vector<Vector3> meshVertices;
    std::vector<Color32> meshColors;
    std::vector<Vector3> meshNormals;
    std::vector<Vector4> meshTangents;
    std::vector<int> meshIndices;
    Vector2 _dimensions{50.0f, 50.0f};
    Anchor _anchor = Anchor::LowerLeft;
    bool _borderOnly = false;
    bool legacyMode = false;
    float borderTop = 0.2f, borderBottom = 0.2f, borderLeft = 0.2f, borderRight = 0.2f;
    bool _createBoxCollider = false;
    Vector3 boundsCenter{0.0f};
    Vector3 boundsExtents{0.0f};
};

}  // namespace mz
