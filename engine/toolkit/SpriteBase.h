#pragma once
// The base of every sprite: a sprite of a collection drawn through the MeshFilter and
// MeshRenderer on the same object (added when missing), with a colour, a scale and a
// render layer, and optional box colliders kept fitted to it.
//
// The base owns the mesh and the rules of change; each kind computes its own geometry
// in Build and the Update* hooks. What the base calls on a change:
//   colour            UpdateColors
//   scale             UpdateVertices, UpdateCollider
//   sprite (id/name)  UpdateVertices when the old id was inside the collection, the
//                     vertex count stays and the complex-geometry flag is the same,
//                     otherwise UpdateGeometry; then UpdateMaterial, UpdateCollider and
//                     the spriteChanged notification
//   collection        ForceBuild (which ends in Build)
// The mesh is built when the component wakes (with a collection set) and again only when
// a setter changes a value.
//
// Units: positions in local units (atlas pixels x texel size); dimensions of the sized
// kinds in atlas pixels; colours 0..1.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/toolkit/BoxCollider.h"
#include "engine/toolkit/BoxCollider2D.h"
#include "engine/toolkit/SpriteCollection.h"

namespace mz {

class Mesh;
class MeshFilter;
class MeshRenderer;

class SpriteBase : public Component {
public:
    // Which point of a sized sprite lies at the object's origin.
    enum class Anchor {
        LowerLeft = 0,
        LowerCenter,
        LowerRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        UpperLeft,
        UpperCenter,
        UpperRight,
    };

    SpriteBase() = default;
    ~SpriteBase() override;

    // --- sprite ---
    const std::shared_ptr<const SpriteCollection>& collection() const { return collection_; }
    // A new collection (the id is clamped into it), then ForceBuild.
    void SetCollection(std::shared_ptr<const SpriteCollection> collection, int spriteId = 0);
    int spriteId() const { return spriteId_; }
    // Clamped into the collection; a change rebuilds as described above.
    void SetSpriteId(int id);
    // False (logged) when the collection has no sprite of that name: the sprite stays.
    bool SetSprite(std::string_view spriteName);
    // The current sprite's definition; null without a collection.
    const SpriteDefinition* CurrentSprite() const;
    // The name of sprite `id` in this sprite's collection (empty without one or outside it).
    std::string GetSpriteNameById(int id) const;
    // Called after every sprite change.
    std::function<void(SpriteBase&)> spriteChanged;

    // --- look ---
    const Color& color() const { return color_; }
    void SetColor(const Color& c);
    float Alpha() const { return color_.a; }
    // Keeps red, green and blue; goes through SetColor.
    void SetAlpha(float alpha);
    const Vector3& scale() const { return scale_; }
    void SetScale(const Vector3& s);
    // Sprites of a higher layer draw in front of others at the same z: the mesh bounds'
    // centre z is moved by -0.01 per layer.
    int renderLayer() const { return renderLayer_; }
    void SetRenderLayer(int layer);
    bool premultipliedAlpha() const { return collection_ && collection_->premultipliedAlpha(); }

    // --- showing and hiding (not the component's own switch, see Component::SetEnabled) ---
    // The MeshRenderer's enabled flag (false without one).
    bool Enabled() const;
    // The renderer and, when the object has one, its collider.
    void SetEnabledWithColliders(bool on);
    // The renderer only; a collider keeps its state.
    void SetEnabledNoColliders(bool on);

    // --- colliders (taken from the object on waking when not set) ---
    BoxCollider* boxCollider() const { return boxCollider_.Get(); }
    void SetBoxCollider(BoxCollider* c) { boxCollider_ = c; }
    BoxCollider2D* boxCollider2D() const { return boxCollider2D_.Get(); }
    void SetBoxCollider2D(BoxCollider2D* c) { boxCollider2D_ = c; }

    // --- mesh ---
    // The sprite's own mesh; null before the first build.
    Mesh* mesh() const { return mesh_.get(); }
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    // The object's filter and renderer, added when missing.
    MeshFilter& meshFilter();
    MeshRenderer& meshRenderer();

    // --- hooks for the kinds of sprite ---
    virtual bool UsesSpriteCollection() const { return true; }
    // The id clamped into the collection, then Build (nothing without a collection).
    virtual void ForceBuild();
    // The renderer's material becomes the current sprite's when it is another.
    virtual void UpdateMaterial();
    // Base: every vertex colour anew (Build when never built).
    virtual void UpdateColors();
    // Base: Build.
    virtual void UpdateVertices();
    virtual void UpdateGeometry();
    // Base: the mesh's vertex count (0 before the first build).
    virtual int GetCurrentVertexCount() const;
    // The full rebuild of mesh, colours, material and collider.
    virtual void Build() = 0;
    // The editor's resize handles (local units the corners were dragged); no editor here:
    // the base has no handles and changes nothing.
    virtual void ReshapeBounds(const Vector3& /*dMin*/, const Vector3& /*dMax*/) {}
    // Whether the kind keeps its collider fitted to its bounds.
    virtual bool NeedBoxCollider() const { return false; }
    // Base: nothing (kinds that fit colliders override).
    virtual void UpdateCollider() {}
    // Colliders come from scene data; this only fits them.
    virtual void CreateCollider() { UpdateCollider(); }

    // --- shared rules ---
    // The toolkit's vertex colour: each channel clamped to 0..1, times 255, truncated;
    // with premultiplied alpha red, green and blue are first multiplied by alpha.
    static Color32 ToVertexColor(const Color& c, bool premultiplied);
    // Whole-pixel anchor offset of a w x h pixel area: (0, -trunc(w/2), -trunc(w)) by
    // column, likewise by row; (0, 0) for a value outside the enum.
    static Vector2 AnchorOffsetPixels(Anchor anchor, float w, float h);
    // The anchor's point as fractions of the area: (0|0.5|1, 0|0.5|1); (0, 0) outside the enum.
    static Vector2 AnchorFraction(Anchor anchor);
    // Per-vertex normals and tangents blended from the sprite's four corner ones by each
    // vertex's place between `lower` and `upper`; outputs left alone when the sprite has none.
    static void FillNormals(const std::vector<Vector3>& vertices, const Vector3& lower, const Vector3& upper,
                            const SpriteDefinition& def, std::vector<Vector3>& normals, std::vector<Vector4>& tangents);
    // Reads an anchor as an index 0..8 or a name ("MiddleCenter").
    static Anchor ReadAnchor(const ComponentParams& params, std::string_view key, Anchor fallback);

    // Parameters: "collection" (name under assets/sprites), "sprite" (name) or "spriteId",
    // "color", "scale" ([x, y, z] or one number), "renderLayer".
    void Load(const ComponentParams& params) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    // Copies share the collection and settings; each makes its own mesh when it wakes.
    SpriteBase(const SpriteBase& o);

    void Awake() override;
    void OnDestroy() override;

    // Writes the arrays into the own mesh (made on first use), sets its bounds (centre z
    // moved for the render layer) and puts it on the filter.
    void CommitMesh(std::vector<Vector3> vertices, std::vector<Vector2> uvs, std::vector<Color32> colors,
                    std::vector<int> triangles, std::vector<Vector3> normals = {}, std::vector<Vector4> tangents = {});
    // Bounds as CommitMesh sets them, for vertices in local units.
    Bounds LayerBounds(const std::vector<Vector3>& vertices) const;
    // Fits the referenced colliders to a local box: x and y of size and centre; the
    // 3D collider keeps its own z.
    void FitColliders(const Bounds& localBox);
    Color32 vertexColor() const { return ToVertexColor(color_, premultipliedAlpha()); }

    std::shared_ptr<const SpriteCollection> collection_;
    int spriteId_ = 0;
    Color color_ = Color::White();
    Vector3 scale_{1.0f};
    int renderLayer_ = 0;
    Ref<BoxCollider> boxCollider_;
    Ref<BoxCollider2D> boxCollider2D_;
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace mz
