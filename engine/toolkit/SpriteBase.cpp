/*
 * Keeps the state sprites share (collection, id, colour, scale, layer, colliders, mesh) and turns
 * setter calls into mesh updates. A setter stores the new value first, then calls virtual hooks;
 * the base versions lead through ForceBuild to the derived class's Build, which can hand its
 * arrays to CommitMesh. Colour and layer changes have a shorter path that edits an existing mesh
 * in place. ForceBuild does nothing without a filled collection, so values set before then wait
 * for a later build. The static helpers hold common rules for colours, anchors and normals.
 */
#include "engine/toolkit/SpriteBase.h"

#include <algorithm>
#include <cmath>

#include "engine/CloneMap.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/toolkit/BoxCollider.h"
#include "engine/toolkit/BoxCollider2D.h"

namespace mz {
namespace {

// Clamping comes first because converting an out-of-range float to an 8-bit integer is undefined.
// 0.5 gives 127, not 128.
std::uint8_t Channel(float v) {
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    return static_cast<std::uint8_t>(v * 255.0f);  // truncated
}

}  // namespace

// mesh_ is left out, so it starts null and CommitMesh makes a new one; with a shared mesh, each
// sprite would overwrite the other's arrays. The spriteChanged callback is copied too. The
// collider references are still the source's until RemapReferences runs.
SpriteBase::SpriteBase(const SpriteBase& o)
    : Component(o),
      spriteChanged(o.spriteChanged),
      collection_(o.collection_),
      spriteId_(o.spriteId_),
      color_(o.color_),
      scale_(o.scale_),
      renderLayer_(o.renderLayer_),
      boxCollider_(o.boxCollider_),
      boxCollider2D_(o.boxCollider2D_) {}

SpriteBase::~SpriteBase() = default;

void SpriteBase::RemapReferences(const CloneMap& map) {
    boxCollider_ = map.Map(boxCollider_);
    boxCollider2D_ = map.Map(boxCollider2D_);
}

// Colliders are looked up before ForceBuild because Build may fit them. References that are
// already set are kept. The filter and renderer are added even when there is no collection to
// build from.
void SpriteBase::Awake() {
    if (!boxCollider_) boxCollider_ = gameObject().GetComponent<BoxCollider>();
    if (!boxCollider2D_) boxCollider2D_ = gameObject().GetComponent<BoxCollider2D>();
    meshFilter();
    meshRenderer();
    if (collection_) ForceBuild();
}

void SpriteBase::OnDestroy() {
    // The filter is emptied only while it still holds this sprite's mesh; a different mesh
    // assigned to it stays.
    if (auto* filter = gameObject().GetComponent<MeshFilter>(); filter && filter->sharedMesh() == mesh_)
        filter->SetSharedMesh(nullptr);
    mesh_.reset();
}

MeshFilter& SpriteBase::meshFilter() {
    if (auto* f = gameObject().GetComponent<MeshFilter>()) return *f;
    return *gameObject().AddComponent<MeshFilter>();
}

MeshRenderer& SpriteBase::meshRenderer() {
    if (auto* r = gameObject().GetComponent<MeshRenderer>()) return *r;
    return *gameObject().AddComponent<MeshRenderer>();
}

// ---------------------------------------------------------------- sprite

void SpriteBase::SetCollection(std::shared_ptr<const SpriteCollection> collection, int spriteId) {
    collection_ = std::move(collection);
    spriteId_ = spriteId;
    ForceBuild();
}

void SpriteBase::ForceBuild() {
    // The empty case must leave before the clamp: a count of 0 would make the upper limit -1,
    // below the lower one, which std::clamp does not allow. In a collection of 10, id 12 becomes
    // 9.
    if (!collection_ || collection_->Count() == 0) return;
    spriteId_ = std::clamp(spriteId_, 0, collection_->Count() - 1);
    Build();
}

void SpriteBase::SetSpriteId(int id) {
    if (!collection_ || collection_->Count() == 0) {
        // Kept unclamped, as there is no range yet; ForceBuild clamps it once a collection is
        // there.
        spriteId_ = id;
        return;
    }
    id = std::clamp(id, 0, collection_->Count() - 1);
    // The mesh test lets a call with the unchanged id still trigger the first build.
    if (id == spriteId_ && mesh_) return;
    const SpriteDefinition* oldDef = collection_->Get(spriteId_);
    const SpriteDefinition* newDef = collection_->Get(id);
    // Must be set before the hooks below, which read the new definition through CurrentSprite.
    spriteId_ = id;
    // The count comes from a virtual method, so a kind with a fixed grid compares its own number:
    // SlicedSprite reports 16, and a definition with 4 positions leads to UpdateGeometry. Both
    // base hooks do the same full build; the choice matters to kinds that override them.
    if (oldDef && GetCurrentVertexCount() == static_cast<int>(newDef->positions.size()) &&
        oldDef->complexGeometry == newDef->complexGeometry)
        UpdateVertices();
    else
        UpdateGeometry();
    UpdateMaterial();
    UpdateCollider();
    if (spriteChanged) spriteChanged(*this);
}

bool SpriteBase::SetSprite(std::string_view spriteName) {
    if (!collection_) {
        Log::Error("sprite '" + gameObject().HierarchyPath() + "': no collection to find '" + std::string(spriteName) +
                   "' in");
        return false;
    }
    // A negative id means the name was not found. A name that is already current still returns
    // true, though SetSpriteId may then have nothing to do.
    const int id = collection_->GetSpriteIdByName(spriteName);
    if (id < 0) return false;
    SetSpriteId(id);
    return true;
}

const SpriteDefinition* SpriteBase::CurrentSprite() const {
    return collection_ ? collection_->Get(spriteId_) : nullptr;
}

std::string SpriteBase::GetSpriteNameById(int id) const {
    return collection_ ? collection_->GetSpriteNameById(id) : std::string();
}

// ---------------------------------------------------------------- look

void SpriteBase::SetColor(const Color& c) {
    if (c == color_) return;
    color_ = c;
    UpdateColors();
}

void SpriteBase::SetAlpha(float alpha) {
    SetColor({color_.r, color_.g, color_.b, alpha});
}

void SpriteBase::SetScale(const Vector3& s) {
    if (s == scale_) return;
    scale_ = s;
    // With no collection the scale is only stored, and the next Build applies it.
    UpdateVertices();
    UpdateCollider();
}

void SpriteBase::SetRenderLayer(int layer) {
    if (layer == renderLayer_) return;
    renderLayer_ = layer;
    // Only the bounds depend on the layer, so the vertices are left as they are. Before the first
    // build there is nothing to adjust; CommitMesh will use the stored layer.
    if (mesh_ && !mesh_->vertices.empty()) {
        mesh_->SetBounds(LayerBounds(mesh_->vertices));
        mesh_->MarkChanged();
    }
}

bool SpriteBase::Enabled() const {
    const auto* r = gameObject().GetComponent<MeshRenderer>();
    return r && r->enabled();
}

void SpriteBase::SetEnabledWithColliders(bool on) {
    SetEnabledNoColliders(on);
    // Goes through every Collider component found on the object, not just the one in boxCollider_.
    for (Collider* c : gameObject().GetComponents<Collider>()) c->SetEnabled(on);
}

void SpriteBase::SetEnabledNoColliders(bool on) {
    if (auto* r = gameObject().GetComponent<MeshRenderer>()) r->SetEnabled(on);
}

// ---------------------------------------------------------------- hooks

void SpriteBase::UpdateMaterial() {
    const SpriteDefinition* def = CurrentSprite();
    // Without a definition or a material the renderer keeps the material it has.
    if (!def || !def->material) return;
    MeshRenderer& r = meshRenderer();
    if (r.sharedMaterial() != def->material) r.SetSharedMaterial(def->material);
}

void SpriteBase::UpdateColors() {
    // With no vertices to colour, a full build is tried instead; vertexColor() reads color_, which
    // SetColor has already stored.
    if (!mesh_ || mesh_->vertices.empty()) {
        ForceBuild();
        return;
    }
    // Sized from the vertices so that the two arrays stay the same length.
    mesh_->colors32.assign(mesh_->vertices.size(), vertexColor());
    mesh_->MarkChanged();
}

void SpriteBase::UpdateVertices() {
    ForceBuild();
}
void SpriteBase::UpdateGeometry() {
    ForceBuild();
}

int SpriteBase::GetCurrentVertexCount() const {
    return mesh_ ? mesh_->vertexCount() : 0;
}

// ---------------------------------------------------------------- mesh

Bounds SpriteBase::LayerBounds(const std::vector<Vector3>& vertices) const {
    Bounds b;
    if (!vertices.empty()) {
        Vector3 mn = vertices[0], mx = vertices[0];
        for (const Vector3& v : vertices) {
            mn = glm::min(mn, v);
            mx = glm::max(mx, v);
        }
        b.SetMinMax(mn, mx);
    }
    // Replaces the z found from the vertices instead of adding to it: layer 3 gives -0.03 whatever
    // their depth. The size keeps its z extent. With no vertices, only this z is set on a default
    // box.
    b.center.z = -0.01f * static_cast<float>(renderLayer_);
    return b;
}

void SpriteBase::CommitMesh(std::vector<Vector3> vertices, std::vector<Vector2> uvs, std::vector<Color32> colors,
                            std::vector<int> triangles, std::vector<Vector3> normals, std::vector<Vector4> tangents) {
    if (!mesh_) mesh_ = std::make_shared<Mesh>();
    mesh_->Clear();
    // Must be computed before the vertices are moved into the mesh, since the moved-from vector
    // can no longer be relied on.
    const Bounds bounds = LayerBounds(vertices);
    mesh_->vertices = std::move(vertices);
    mesh_->colors32 = std::move(colors);
    mesh_->uv = std::move(uvs);
    mesh_->normals = std::move(normals);
    mesh_->tangents = std::move(tangents);
    mesh_->triangles = std::move(triangles);
    mesh_->SetBounds(bounds);
    mesh_->MarkChanged();
    MeshFilter& filter = meshFilter();
    // The same mesh object is refilled at each build, so the filter normally needs setting only
    // once.
    if (filter.sharedMesh() != mesh_) filter.SetSharedMesh(mesh_);
}

void SpriteBase::FitColliders(const Bounds& box) {
    if (BoxCollider* c = boxCollider_.Get()) {
        c->SetSize({box.size().x, box.size().y, c->size().z});
        c->SetCenter({box.center.x, box.center.y, c->center().z});
    }
    if (BoxCollider2D* c = boxCollider2D_.Get()) {
        c->SetSize({box.size().x, box.size().y});
        c->SetOffset({box.center.x, box.center.y});
    }
}

// ---------------------------------------------------------------- shared rules

Color32 SpriteBase::ToVertexColor(const Color& c, bool premultiplied) {
    Color k = c;
    if (premultiplied) {
        // Only alpha is clamped here; the colour channels are clamped after the multiplication.
        // Red 2 with alpha 0.5 therefore gives 1, stored as 255.
        const float a = std::clamp(c.a, 0.0f, 1.0f);
        k.r *= a;
        k.g *= a;
        k.b *= a;
    }
    return {Channel(k.r), Channel(k.g), Channel(k.b), Channel(k.a)};
}

// Relies on the enum running row by row from the bottom, three columns each. MiddleCenter is 4, so
// column 1 and row 1; an area of 51 x 20 gives (-25, -10), the half width 25.5 being cut to 25.
Vector2 SpriteBase::AnchorOffsetPixels(Anchor anchor, float w, float h) {
    const int a = static_cast<int>(anchor);
    if (a < 0 || a > 8) return Vector2(0.0f);
    const int column = a % 3, row = a / 3;
    const float ax = column == 0 ? 0.0f : (column == 1 ? -std::trunc(w / 2) : -std::trunc(w));
    const float ay = row == 0 ? 0.0f : (row == 1 ? -std::trunc(h / 2) : -std::trunc(h));
    return {ax + 0.0f, ay + 0.0f};  // + 0 turns -0 into 0
}

Vector2 SpriteBase::AnchorFraction(Anchor anchor) {
    const int a = static_cast<int>(anchor);
    if (a < 0 || a > 8) return Vector2(0.0f);
    // MiddleRight is 5: column 2 and row 1, giving (1, 0.5).
    return {0.5f * static_cast<float>(a % 3), 0.5f * static_cast<float>(a / 3)};
}

void SpriteBase::FillNormals(const std::vector<Vector3>& vertices, const Vector3& lower, const Vector3& upper,
                             const SpriteDefinition& def, std::vector<Vector3>& normals,
                             std::vector<Vector4>& tangents) {
    // A box with no extent along an axis yields 0, which avoids dividing by zero. The result is
    // not clamped, so vertices outside the box extrapolate.
    auto fraction = [](float v, float lo, float hi) { return hi != lo ? (v - lo) / (hi - lo) : 0.0f; };
    const bool hasNormals = def.normals.size() >= 4, hasTangents = def.tangents.size() >= 4;
    if (hasNormals) normals.resize(vertices.size());
    if (hasTangents) tangents.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const float fx = fraction(vertices[i].x, lower.x, upper.x), fy = fraction(vertices[i].y, lower.y, upper.y);
        if (hasNormals) {
            // The corners are read in the order lower left, lower right, upper left, upper right:
            // first blended along x, then along y.
            const Vector3 bottom = glm::mix(def.normals[0], def.normals[1], fx);
            const Vector3 top = glm::mix(def.normals[2], def.normals[3], fx);
            const Vector3 n = glm::mix(bottom, top, fy);
            const float len = glm::length(n);
            // Blending unit vectors that differ shortens them, so the length is restored; a zero
            // vector stays as it is. Tangents are blended without this step.
            normals[i] = len > 0 ? n / len : n;
        }
        if (hasTangents) {
            const Vector4 bottom = glm::mix(def.tangents[0], def.tangents[1], fx);
            const Vector4 top = glm::mix(def.tangents[2], def.tangents[3], fx);
            tangents[i] = glm::mix(bottom, top, fy);
        }
    }
}

SpriteBase::Anchor SpriteBase::ReadAnchor(const ComponentParams& params, std::string_view key, Anchor fallback) {
    // The order must match the Anchor enum, because the index found here is cast straight to it.
    static const char* const names[9] = {"LowerLeft",   "LowerCenter", "LowerRight",  "MiddleLeft", "MiddleCenter",
                                         "MiddleRight", "UpperLeft",   "UpperCenter", "UpperRight"};
    const DataValue* v = params.Raw(key);
    if (!v) return fallback;
    if (v->IsInteger()) {
        const int a = v->AsInt();
        if (a < 0 || a > 8) params.Fail("'" + std::string(key) + "' must be 0 to 8");
        return static_cast<Anchor>(a);
    }
    if (v->IsString())
        for (int a = 0; a < 9; ++a)
            if (v->AsString() == names[a]) return static_cast<Anchor>(a);
    params.Fail("'" + std::string(key) + "' must be 0 to 8 or an anchor name such as \"MiddleCenter\"");
}

// The collection is read first because a sprite name can only be resolved in it. A missing
// parameter keeps the current value, and "sprite" wins over "spriteId" when both are given.
// Nothing is built here.
void SpriteBase::Load(const ComponentParams& params) {
    if (params.Has("collection")) {
        const std::string name = params.String("collection");
        collection_ = SpriteCollection::Load(name);
        if (!collection_)
            params.Fail("sprite collection '" + name + "' cannot be loaded: " + SpriteCollection::LastLoadError());
    }
    spriteId_ = params.Int("spriteId", spriteId_);
    if (params.Has("sprite")) {
        const std::string name = params.String("sprite");
        if (!collection_) params.Fail("'sprite' needs a 'collection'");
        const int id = collection_->GetSpriteIdByName(name);
        spriteId_ = id < 0 ? 0 : id;  // logged by the collection; the first sprite stands in
    }
    color_ = params.ColorValue("color", color_);
    if (const DataValue* s = params.Raw("scale"); s && s->IsNumber()) {
        // One number scales all three axes: 2 becomes (2, 2, 2).
        scale_ = Vector3(s->AsFloat());
    } else {
        scale_ = params.Vec3("scale", scale_);
    }
    renderLayer_ = params.Int("renderLayer", renderLayer_);
}

}  // namespace mz
