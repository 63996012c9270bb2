/*
 * Copies the current definition's geometry, scaled per axis, into the mesh through CommitMesh,
 * then refits the colliders and sets the material.
 */
#include "engine/toolkit/Sprite.h"

#include <cmath>

#include "engine/ComponentRegistry.h"

namespace mz {

void Sprite::Build() {
    const SpriteDefinition* def = CurrentSprite();
    if (!def) return;
    std::vector<Vector3> vertices;
    vertices.reserve(def->positions.size());
    for (const Vector3& p : def->positions) vertices.push_back(p * scale_);
    std::vector<Color32> colors(vertices.size(), vertexColor());
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    if (!def->normals.empty()) normals = def->normals;
    if (!def->tangents.empty()) tangents = def->tangents;
    CommitMesh(std::move(vertices), def->uvs, std::move(colors), def->indices, std::move(normals), std::move(tangents));
    UpdateCollider();
    UpdateMaterial();
}

void Sprite::UpdateCollider() {
    const SpriteDefinition* def = CurrentSprite();
    if (!createBoxCollider_ || !def) return;
    // A negative scale mirrors the sprite, so the size needs abs while the centre keeps its sign:
    // centre x 2, width 4 and scale -1 give centre -2, width 4.
    const Vector3 size = glm::abs(def->untrimmedBounds.size() * scale_);
    FitColliders(Bounds(def->untrimmedBounds.center * scale_, size));
}

}  // namespace mz
