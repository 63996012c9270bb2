/*
 * Builds and refreshes the mesh and box collider of sprites laid out on a frame grid. Build makes
 * everything anew, while UpdateGeometryImpl and UpdateColorsImpl refill their own part and fall
 * back on Build when there is no mesh yet. SetIndices supplies the triangles and SetSpriteGeom the
 * vertices; AnchorOrigin leaves boundsCenter and boundsExtents behind on the way. UpdateCollider
 * copies those bounds, so it has to run after the geometry.
 */
#include "sprites/FrameSprite.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/toolkit/BoxCollider.h"
#include "engine/toolkit/BoxCollider2D.h"
#include "foundation/Utils.h"

namespace mz {

void FrameSprite::Awake() {
    // An id outside the collection starts at the first sprite.
    if (collection_ && (spriteId_ < 0 || spriteId_ >= collection_->Count())) spriteId_ = 0;
    SpriteBase::Awake();
}

// ---------------------------------------------------------------- setters

void FrameSprite::SetAnchor(Anchor a) {
    // An unchanged value returns early, so setting it again costs no rebuild.
    if (a == _anchor) return;
    _anchor = a;
    UpdateVertices();
    // Comes second because it copies the bounds that the new geometry leaves.
    UpdateCollider();
}

// Turning this off leaves an existing collider as it is, since UpdateCollider then returns at
// once.
void FrameSprite::SetCreateBoxCollider(bool on) {
    if (on == _createBoxCollider) return;
    _createBoxCollider = on;
    UpdateCollider();
}

void FrameSprite::SetDimensions(const Vector2& d) {
    if (d == _dimensions) return;
    _dimensions = d;
    UpdateVertices();
    UpdateCollider();
}

void FrameSprite::SetBorder(float left, float bottom, float right, float top) {
    if (left == borderLeft && bottom == borderBottom && right == borderRight && top == borderTop) return;
    borderLeft = left;
    borderBottom = bottom;
    borderRight = right;
    borderTop = top;
    // No collider update: a border shifts the inner grid lines and not the outer size.
    UpdateVertices();
}

void FrameSprite::SetBorderOnly(bool on) {
    if (on == _borderOnly) return;
    _borderOnly = on;
    UpdateIndices();
}

// ---------------------------------------------------------------- shared steps

const int FrameSprite::kBorderCells[48] = {0, 4, 1,  1,  4, 5,  1,  5,  2,  2,  5,  6,  2,  6,  3,  3,
                                           6, 7, 4,  8,  5, 5,  8,  9,  6,  10, 7,  7,  10, 11, 8,  12,
                                           9, 9, 12, 13, 9, 13, 10, 10, 13, 14, 10, 14, 11, 11, 14, 15};

void FrameSprite::SetGrid(const SpriteDefinition& def, const Vector3& origin, const float (&xs)[4],
                          const float (&ys)[4], const float (&fu)[4], const float (&fv)[4], size_t first) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            // The lists must already hold 16 entries from first on. With first at 16, row 2,
            // column 1 is vertex 25.
            const size_t i = first + static_cast<size_t>(4 * r + c);
            // The origin is added before scaling, so the anchor's offset grows with the sprite:
            // origin -50, x 100 and scale 2 give 100.
            meshVertices[i] = (origin + Vector3(xs[c], ys[r], 0.0f)) * scale_;
            meshUvs[i] = def.UvAt(fu[c], fv[r]);
        }
}

void FrameSprite::SetGeometry() {
    const SpriteDefinition* def = CurrentSprite();
    if (!def) return;
    float offsetZ = 0, extentZ = 0.5f;
    ColliderDepth(offsetZ, extentZ);
    // Cleared first, so a definition without four corners does not keep the bounds of the sprite
    // before it.
    boundsCenter = boundsExtents = Vector3(0.0f);
    // A definition without four corners keeps the old vertices (zeroed below).
    if (def->positions.size() == 4) SetSpriteGeom(*def, offsetZ, extentZ);
    // The first and last vertices stand for opposite corners, as 0 and 15 do in a four by four
    // grid. Empty lists mean the definition has no normals or tangents.
    if (FillsNormals() && (!meshNormals.empty() || !meshTangents.empty()) && !meshVertices.empty())
        FillNormals(meshVertices, meshVertices.front(), meshVertices.back(), *def, meshNormals, meshTangents);
    // Only the vertices collapse; the bounds set above stay, and the collider with them.
    if (!def->IsPlainQuad())
        for (Vector3& v : meshVertices) v = Vector3(0.0f);
}

void FrameSprite::Build() {
    // Has to come before the geometry, which is computed from the anchor, dimensions and scale
    // this changes.
    if (legacyMode) PermanentUpgradeLegacyMode();
    const SpriteDefinition* def = CurrentSprite();
    if (!def) return;
    const size_t n = static_cast<size_t>(FixedVertexCount());
    meshUvs.assign(n, Vector2(0.0f));
    meshVertices.assign(n, Vector3(0.0f));
    meshColors.assign(n, Color32());
    meshNormals.assign(def->normals.empty() ? 0 : n, Vector3(0.0f));
    meshTangents.assign(def->tangents.empty() ? 0 : n, Vector4(0.0f));
    SetIndices();
    SetGeometry();
    SetColors(meshColors);
    CommitMesh(meshVertices, meshUvs, meshColors, meshIndices, meshNormals, meshTangents);
    UpdateCollider();
    UpdateMaterial();
}

void FrameSprite::UpdateGeometryImpl() {
    if (meshVertices.empty() || !mesh_) {
        Build();
        return;
    }
    SetGeometry();
    if (RemakesTriangles()) SetIndices();
    // Colours are not pushed, as a change of geometry leaves them alone.
    PushToMesh(false, RemakesTriangles());
    UpdateCollider();
}

void FrameSprite::UpdateIndices() {
    // Without a mesh nothing is lost by returning: Build calls SetIndices itself.
    if (!mesh_) return;
    SetIndices();
    mesh_->triangles = meshIndices;
    mesh_->MarkChanged();
}

void FrameSprite::SetColors(std::vector<Color32>& colors) const {
    const Color32 c = vertexColor();
    for (Color32& k : colors) k = c;
}

void FrameSprite::ColliderDepth(float& offsetZ, float& extentZ) const {
    // Reads the depth back from the present collider, so a rebuild keeps it: a depth of 4 gives 2
    // here, and UpdateCollider doubles it again.
    if (const BoxCollider* c = boxCollider_.Get()) {
        offsetZ = c->center().z;
        extentZ = c->size().z / 2;
    } else {
        offsetZ = 0;
        extentZ = 0.5f;
    }
}

// w and h are in texels. The bounds it stores include scale_ but the corner it returns does not,
// because SetGrid applies the scale itself. With w 100, a texel of 0.01, an offset of -50 and
// scale 1, the centre is 0, the half width 0.5 and the corner -0.5.
Vector3 FrameSprite::AnchorOrigin(const SpriteDefinition& def, float w, float h, float colliderOffsetZ,
                                  float colliderExtentZ) {
    const Vector2 off = AnchorOffsetPixels(_anchor, w, h);
    const Vector2 t = def.texelSize;
    const float wb = w * t.x, hb = h * t.y;
    boundsCenter = {scale_.x * (wb / 2 + off.x * t.x), scale_.y * (hb / 2 + off.y * t.y), colliderOffsetZ};
    boundsExtents = {scale_.x * wb / 2, scale_.y * hb / 2, colliderExtentZ};
    return {off.x * t.x, off.y * t.y, 0.0f};
}

void FrameSprite::UpdateColorsImpl() {
    if (meshColors.empty() || !mesh_) {
        Build();
        return;
    }
    SetColors(meshColors);
    mesh_->colors32 = meshColors;
    mesh_->MarkChanged();
}

// Expects mesh_ to exist; UpdateGeometryImpl tests it before calling.
void FrameSprite::PushToMesh(bool colors, bool triangles) {
    mesh_->vertices = meshVertices;
    mesh_->uv = meshUvs;
    mesh_->normals = meshNormals;
    mesh_->tangents = meshTangents;
    if (colors) mesh_->colors32 = meshColors;
    if (triangles) mesh_->triangles = meshIndices;
    mesh_->SetBounds(LayerBounds(meshVertices));
    mesh_->MarkChanged();
}

// Resizes a collider that is already there and creates none. physicsEngine picks the 2D one at 1
// and the 3D one at 0; another value touches neither. The extents are half sizes, hence the
// doubling.
void FrameSprite::UpdateCollider() {
    if (!_createBoxCollider) return;
    const SpriteDefinition* def = CurrentSprite();
    if (!def) return;
    if (def->physicsEngine == 1) {
        if (BoxCollider2D* c = boxCollider2D_.Get()) {
            c->SetSize({2 * boundsExtents.x, 2 * boundsExtents.y});
            c->SetOffset({boundsCenter.x, boundsCenter.y});
        }
    } else if (def->physicsEngine == 0) {
        if (BoxCollider* c = boxCollider_.Get()) {
            c->SetSize(2.0f * boundsExtents);
            c->SetCenter(boundsCenter);
        }
    }
}

// The difference is judged against scale and has to stay under one hundredth of it: at scale 200 a
// difference of 1.5 passes and 3 does not. A scale of zero or infinity cannot be divided by, so
// only equal values match.
bool FrameSprite::NearEnough(float value, float compValue, float scale) {
    const float d = std::fabs(value - compValue);
    if (scale == 0 || !std::isfinite(scale)) return d == 0;
    return std::fabs(d / scale) < 0.01f;
}

// Infers the anchor from where the centre of the untrimmed bounds lies. A 100 by 60 sprite centred
// at (0, -30) hangs below its origin, so its anchor is UpperCenter. Without a definition
// legacyMode stays on, and the next Build tries again.
void FrameSprite::PermanentUpgradeLegacyMode() {
    const SpriteDefinition* def = CurrentSprite();
    if (!def) return;
    const Vector3 c = def->untrimmedBounds.center, s = def->untrimmedBounds.size();
    auto x = [&](float v) { return NearEnough(c.x, v, s.x); };
    auto y = [&](float v) { return NearEnough(c.y, v, s.y); };
    struct Choice {
        float cx, cy;
        Anchor anchor;
    };
    // The first that matches, in this order.
    const Choice choices[] = {
        {0, -s.y / 2, Anchor::UpperCenter},     {0, 0, Anchor::MiddleCenter},
        {0, s.y / 2, Anchor::LowerCenter},      {-s.x / 2, -s.y / 2, Anchor::UpperRight},
        {-s.x / 2, 0, Anchor::MiddleRight},     {-s.x / 2, s.y / 2, Anchor::LowerRight},
        {s.x / 2, -s.y / 2, Anchor::UpperLeft}, {s.x / 2, 0, Anchor::MiddleLeft},
        {s.x / 2, s.y / 2, Anchor::LowerLeft},
    };
    bool found = false;
    // The order settles ties: a sprite of height 0 centred on its origin fits both UpperCenter and
    // MiddleCenter and gets the first.
    for (const Choice& k : choices)
        if (x(k.cx) && y(k.cy)) {
            _anchor = k.anchor;
            found = true;
            break;
        }
    if (!found) {
        Log::Error(std::string(LegacyName()) + " (" + gameObject().name() +
                   ") error - Unable to determine anchor upgrading from legacy mode. Please fix this manually.");
        _anchor = Anchor::MiddleCenter;
    }
    // The scale goes into the dimensions before it is reset to 1, so the size stays: 2 units at a
    // texel of 0.01 and scale 1.5 become 300.
    if (HasDimensions()) _dimensions = {s.x / def->texelSize.x * scale_.x, s.y / def->texelSize.y * scale_.y};
    scale_ = Vector3(1.0f);
    legacyMode = false;
}

// dMin and dMax are the shifts of the lower left and upper right corners, in local units.
void FrameSprite::ReshapeBounds(const Vector3& dMin, const Vector3& dMax) {
    const SpriteDefinition* def = CurrentSprite();
    if (!def) return;
    const Vector2 t = def->texelSize;
    Vector2 size;
    if (HasDimensions()) {
        size = {_dimensions.x * t.x, _dimensions.y * t.y};
    } else {
        Utils::DebugLog("texel %f", t.x);
        const Vector2 natural = def->NaturalSize();
        size = {natural.x * t.x, natural.y * t.y};
    }
    const Vector3 oldSize{size.x * scale_.x, size.y * scale_.y, 0.0f};
    const Vector2 f = AnchorFraction(_anchor);
    // The lower left corner as seen from the anchor: a width of 10 with the anchor at half gives
    // -5.
    const Vector3 oldMin = -Vector3(f.x * oldSize.x, f.y * oldSize.y, 0.0f);
    Vector3 newScale = oldSize + dMax - dMin;
    // A sprite of no size on an axis cannot be resized along it.
    newScale.x = size.x != 0 ? newScale.x / size.x : scale_.x;
    newScale.y = size.y != 0 ? newScale.y / size.y : scale_.y;
    Vector3 dMinUsed = dMin;
    // A side shrunk below a tenth of a texel keeps its scale and its corner.
    if (std::fabs(size.x * newScale.x) < 0.1f * t.x && std::fabs(newScale.x) < std::fabs(scale_.x)) {
        dMinUsed.x = 0;
        newScale.x = scale_.x;
    }
    // Each axis is tested on its own, so one can be held while the other shrinks. The second
    // condition lets a growing side through even while it is still under the limit.
    if (std::fabs(size.y * newScale.y) < 0.1f * t.y && std::fabs(newScale.y) < std::fabs(scale_.y)) {
        dMinUsed.y = 0;
        newScale.y = scale_.y;
    }
    // An old scale near 0 would give a huge or infinite ratio, so it counts as 0.
    auto factorOf = [](float n, float s) { return std::fabs(s) < 1e-6f ? 0.0f : n / s; };
    const Vector2 factor{factorOf(newScale.x, scale_.x), factorOf(newScale.y, scale_.y)};
    // Moves the anchor so that the lower left corner lands at oldMin plus dMinUsed. With oldMin -5
    // and a factor of 1.5 from pulling only the right side, the offset is 2.5, and the left edge
    // stays at -5.
    Vector3 offset = dMinUsed + oldMin - Vector3(oldMin.x * factor.x, oldMin.y * factor.y, 0.0f);
    offset.z = 0;
    // TransformPoint brings the local offset into world space, so rotation and the parents' scale
    // are taken into account.
    transform().SetPosition(transform().TransformPoint(offset));
    if (HasDimensions()) SetDimensions({_dimensions.x * factor.x, _dimensions.y * factor.y});
}

void FrameSprite::Load(const ComponentParams& params) {
    SpriteBase::Load(params);
    // Fields are written directly and not through the setters, so loading starts no mesh updates.
    _anchor = ReadAnchor(params, "anchor", _anchor);
    _createBoxCollider = params.Bool("createBoxCollider", _createBoxCollider);
    legacyMode = params.Bool("legacyMode", legacyMode);
    _dimensions = params.Vec2("dimensions", _dimensions);
    if (params.Has("border")) {
        // x, y, z and w are left, bottom, right and top, the order of SetBorder's arguments.
        const Vector4 b = params.Vec4("border", {borderLeft, borderBottom, borderRight, borderTop});
        borderLeft = b.x;
        borderBottom = b.y;
        borderRight = b.z;
        borderTop = b.w;
    }
    _borderOnly = params.Bool("borderOnly", _borderOnly);
}

}  // namespace mz
