/*
 * Draws a sprite definition's own mesh with vertex colours blended between four corner colours.
 * Build copies the scaled positions into the sprite's arrays, colours them and commits the mesh,
 * then sets its bounds, material and collider. Later changes rewrite only a part: UpdateColors the
 * colours, UpdateVertices the positions, normals, tangents and uvs, UpdateGeometry the triangles
 * as well. Where both are done, positions come before colours, because the gradient is measured on
 * the scaled vertices.
 */
#include "sprites/GradientSprite.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace mz {
namespace {

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Exact comparison that ignores alpha; SetColorsGradient uses it to recognise bottom colours that
// were left white.
bool WhiteRgb(const Color& c) {
    return c.r == 1 && c.g == 1 && c.b == 1;
}

}  // namespace

// Like the other gradient setters, it may be called before the first Build: the value is stored,
// and UpdateColors returns early while there is no mesh.
void GradientSprite::SetColorTopLeft(const Color& c) {
    if (c == _colorTopLeft) return;
    _colorTopLeft = c;
    UpdateColors();
}
void GradientSprite::SetColorTopRight(const Color& c) {
    if (c == _colorTopRight) return;
    _colorTopRight = c;
    UpdateColors();
}
void GradientSprite::SetColorBotLeft(const Color& c) {
    if (c == _colorBotLeft) return;
    _colorBotLeft = c;
    UpdateColors();
}
void GradientSprite::SetColorBotRight(const Color& c) {
    if (c == _colorBotRight) return;
    _colorBotRight = c;
    UpdateColors();
}
void GradientSprite::SetGradientWidth(float w) {
    if (w == _gradientWidth) return;
    _gradientWidth = w;
    UpdateColors();
}

GradientSprite* GradientSprite::AddComponent(GameObject& go, std::shared_ptr<const SpriteCollection> collection,
                                             int spriteId) {
    auto* s = go.AddComponent<GradientSprite>();
    s->SetCollection(std::move(collection), spriteId);
    return s;
}

GradientSprite* GradientSprite::AddComponent(GameObject& go, std::shared_ptr<const SpriteCollection> collection,
                                             std::string_view spriteName) {
    // The id is looked up in its own statement because the next one moves the collection away. An
    // unknown name or a null collection falls back to sprite 0.
    const int id = collection ? collection->GetSpriteIdByName(spriteName) : -1;
    return AddComponent(go, std::move(collection), id < 0 ? 0 : id);
}

// Wraps the region in a collection of one sprite, described as JSON and parsed like any other.
// Fractions of a pixel in the region are cut off (10.9 becomes 10), and 100 pixels per unit gives
// a texel size of 0.01. The object is created only after parsing succeeds, so a failure returns
// null and leaves nothing in the world.
GameObject* GradientSprite::CreateFromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit, const Rect& region,
                                              Anchor anchor) {
    if (!texture || !(pixelsPerUnit > 0)) return nullptr;
    const Vector2 pivot = AnchorFraction(anchor);
    const nlohmann::json sprite = {{"name", "sprite"},
                                   {"x", static_cast<int>(region.x)},
                                   {"y", static_cast<int>(region.y)},
                                   {"w", static_cast<int>(region.width)},
                                   {"h", static_cast<int>(region.height)},
                                   {"pivot", {pivot.x, pivot.y}}};
    const nlohmann::json data = {
        {"name", texture->name()}, {"texelSize", 1.0f / pixelsPerUnit}, {"sprites", nlohmann::json::array({sprite})}};
    std::shared_ptr<const SpriteCollection> collection =
        SpriteCollection::Parse(data.dump(), "texture " + texture->name(), texture);
    if (!collection) return nullptr;
    GameObject* go = World::Current().CreateObject("GradientSprite");
    AddComponent(*go, std::move(collection), 0);
    return go;
}

void GradientSprite::SetColorsGradient(std::vector<Color32>& colors, const std::vector<Vector3>& vertices) const {
    Vector3 mn(1e10f), mx(-1e10f);
    for (const Vector3& v : vertices) {
        mn = glm::min(mn, v);
        mx = glm::max(mx, v);
    }
    Color botLeft = _colorBotLeft, botRight = _colorBotRight;
    // Two white bottom corners count as unset and take the top colours, which leaves a purely
    // horizontal gradient: a red top over a white bottom draws solid red. If only one of them is
    // white, both are used as set.
    if (WhiteRgb(botLeft) && WhiteRgb(botRight)) {
        botLeft = _colorTopLeft;
        botRight = _colorTopRight;
    }
    const float width = std::fabs(_gradientWidth), height = mx.y - mn.y;
    for (size_t i = 0; i < vertices.size() && i < colors.size(); ++i) {
        const Vector3& v = vertices[i];
        // The width is in the units of the scaled vertices, and its sign picks the starting edge.
        // For vertices from x = 0 to 100, width 50 gives tx = 0.5 at x = 25 and 1 from x = 50 on;
        // width -50 measures from the right, giving 0.5 at x = 75. Only vertices are coloured, so
        // a plain quad 100 wide looks the same with width 50 as with 100.
        const float along = _gradientWidth < 0 ? mx.x - v.x : v.x - mn.x;
        // A width of 0 makes a hard step: vertices on the starting edge take the left colours, the
        // others the right ones.
        const float tx = width > 0 ? Clamp01(along / width) : (along > 0 ? 1.0f : 0.0f);
        const float ty = height > 0 ? Clamp01((v.y - mn.y) / height) : 0.0f;
        const Color c = Mix(Mix(botLeft, botRight, tx), Mix(_colorTopLeft, _colorTopRight, tx), ty);
        // Alpha is written as 1, so the alphas of the corner colours have no effect.
        colors[i] = ToVertexColor({c.r, c.g, c.b, 1}, false);
    }
}

// Fills the arrays only as far as they already reach, so callers must size them first. Positions
// are scaled; normals and tangents are copied as they are.
void GradientSprite::FillPositions(const SpriteDefinition& def) {
    for (size_t i = 0; i < meshVertices.size() && i < def.positions.size(); ++i)
        meshVertices[i] = def.positions[i] * scale_;
    for (size_t i = 0; i < meshNormals.size() && i < def.normals.size(); ++i) meshNormals[i] = def.normals[i];
    for (size_t i = 0; i < meshTangents.size() && i < def.tangents.size(); ++i) meshTangents[i] = def.tangents[i];
}

Bounds GradientSprite::ScaledBounds(const SpriteDefinition& def) const {
    Bounds b;
    b.center = def.bounds.center * scale_;
    // A mirrored sprite has a negative scale, which would turn the extents negative without the
    // abs.
    b.extents = glm::abs(def.bounds.extents * scale_);
    // The layer replaces the definition's z in the bounds only: layer 3 gives -0.03, while the
    // vertices keep their depth.
    b.center.z = -0.01f * static_cast<float>(renderLayer_);
    return b;
}

void GradientSprite::Build() {
    const SpriteDefinition* def = CurrentSprite();
    if (!def) return;
    const size_t n = def->positions.size();
    meshVertices.assign(n, Vector3(0.0f));
    meshColors.assign(n, Color32());
    meshNormals.assign(def->normals.size(), Vector3(0.0f));
    meshTangents.assign(def->tangents.size(), Vector4(0.0f));
    FillPositions(*def);
    SetColorsGradient(meshColors, meshVertices);
    CommitMesh(meshVertices, def->uvs, meshColors, def->indices, meshNormals, meshTangents);
    // Uses mesh_ without a check, so it has to come after CommitMesh.
    mesh_->SetBounds(ScaledBounds(*def));
    UpdateMaterial();
    CreateCollider();
}

void GradientSprite::UpdateGeometry() {
    const SpriteDefinition* def = CurrentSprite();
    if (!mesh_ || !def) return;
    // A sprite with another vertex count needs new arrays, since FillPositions does not grow them;
    // with the same count they are reused.
    if (meshVertices.size() != def->positions.size()) {
        meshVertices.assign(def->positions.size(), Vector3(0.0f));
        meshNormals.assign(def->normals.size(), Vector3(0.0f));
        meshTangents.assign(def->tangents.size(), Vector4(0.0f));
        meshColors.assign(def->positions.size(), Color32());
    }
    FillPositions(*def);
    SetColorsGradient(meshColors, meshVertices);
    mesh_->Clear();
    mesh_->vertices = meshVertices;
    mesh_->normals = meshNormals;
    mesh_->tangents = meshTangents;
    mesh_->colors32 = meshColors;
    mesh_->uv = def->uvs;
    mesh_->SetBounds(ScaledBounds(*def));
    mesh_->triangles = def->indices;
    mesh_->MarkChanged();
}

void GradientSprite::UpdateVertices() {
    const SpriteDefinition* def = CurrentSprite();
    if (!mesh_ || !def || meshVertices.empty()) return;
    // Normals and tangents are optional in a definition, so their counts are matched separately
    // from the vertices.
    if (meshNormals.size() != def->normals.size()) meshNormals.assign(def->normals.size(), Vector3(0.0f));
    if (meshTangents.size() != def->tangents.size()) meshTangents.assign(def->tangents.size(), Vector4(0.0f));
    FillPositions(*def);
    mesh_->vertices = meshVertices;
    mesh_->normals = meshNormals;
    mesh_->tangents = meshTangents;
    mesh_->uv = def->uvs;
    mesh_->SetBounds(ScaledBounds(*def));
    mesh_->MarkChanged();
}

void GradientSprite::UpdateColors() {
    if (!mesh_ || meshColors.empty() || meshVertices.empty()) return;
    SetColorsGradient(meshColors, meshVertices);
    mesh_->colors32 = meshColors;
    mesh_->MarkChanged();
}

// Works on the untrimmed bounds: finds the absolute scale that gives the dragged size, then moves
// the object so that the lower-left corner lands where it was dragged. For a centred sprite of
// width 2 at scale 1 whose right edge moves by 1, the scale becomes 1.5 and the object shifts by
// 0.5, so the left edge stays at -1.
void GradientSprite::ReshapeBounds(const Vector3& dMin, const Vector3& dMax) {
    const SpriteDefinition* def = CurrentSprite();
    if (!def) return;
    const Vector3 c = def->untrimmedBounds.center, size = def->untrimmedBounds.size();
    const Vector3 absScale = glm::abs(scale_);
    const Vector3 oldMin = c * scale_ - 0.5f * (size * absScale);
    const Vector3 oldSize = size * absScale;
    Vector3 newScale = oldSize + dMax - dMin;
    newScale.x = size.x != 0 ? newScale.x / size.x : absScale.x;
    newScale.y = size.y != 0 ? newScale.y / size.y : absScale.y;
    Vector3 dMinUsed = dMin;
    // A drag that would shrink the sprite below a tenth of a texel is dropped on that axis: the
    // scale stays, and so does the position, as dMin is cleared too.
    if (newScale.x * size.x < 0.1f * def->texelSize.x && newScale.x < absScale.x) {
        dMinUsed.x = 0;
        newScale.x = absScale.x;
    }
    if (newScale.y * size.y < 0.1f * def->texelSize.y && newScale.y < absScale.y) {
        dMinUsed.y = 0;
        newScale.y = absScale.y;
    }
    const Vector2 factor{absScale.x > 1e-6f ? newScale.x / absScale.x : 0.0f,
                         absScale.y > 1e-6f ? newScale.y / absScale.y : 0.0f};
    Vector3 offset = dMinUsed + oldMin - Vector3(oldMin.x * factor.x, oldMin.y * factor.y, 0.0f);
    offset.z = 0;
    transform().SetPosition(transform().TransformPoint(offset));
    // Multiplying the signed scale by the factor keeps mirroring: -2 with factor 1.5 becomes -3.
    SetScale({factor.x * scale_.x, factor.y * scale_.y, scale_.z});
}

void GradientSprite::Load(const ComponentParams& params) {
    SpriteBase::Load(params);
    // The fields are written directly rather than through the setters, so loading does not
    // recolour the mesh; the next Build or colour update picks them up.
    _colorTopLeft = params.ColorValue("colorTopLeft", _colorTopLeft);
    _colorTopRight = params.ColorValue("colorTopRight", _colorTopRight);
    _colorBotLeft = params.ColorValue("colorBotLeft", _colorBotLeft);
    _colorBotRight = params.ColorValue("colorBotRight", _colorBotRight);
    _gradientWidth = params.Float("gradientWidth", _gradientWidth);
}

}  // namespace mz
