/*
 * Lays out a nine-cell grid whose inner lines come from the centre's size instead of from border
 * fractions. SetSpriteGeom derives both the positions and the texture fractions from
 * _centerDimensions, and SetIndices joins the 16 vertices.
 */
#include "sprites/ReverseSlicedSprite.h"

#include "engine/ComponentRegistry.h"

namespace mz {

void ReverseSlicedSprite::SetCenterDimensions(const Vector2& d) {
    if (d == _centerDimensions) return;
    _centerDimensions = d;
    UpdateVertices();
    UpdateCollider();
}

void ReverseSlicedSprite::SetIndices() {
    // Without a four-corner sprite the 54 entries stay 0, which gives triangles of no area, so
    // nothing is drawn.
    meshIndices.assign(54, 0);
    const SpriteDefinition* def = CurrentSprite();
    if (!def || def->positions.size() != 4) return;
    std::copy(std::begin(kBorderCells), std::end(kBorderCells), meshIndices.begin());
    const int centre[6] = {5, 9, 6, 6, 9, 10};
    // The border cells take entries 0 to 47, so the centre starts at 48.
    std::copy(std::begin(centre), std::end(centre), meshIndices.begin() + 48);
}

void ReverseSlicedSprite::SetSpriteGeom(const SpriteDefinition& def, float colliderOffsetZ, float colliderExtentZ) {
    const Vector2 D = _dimensions, C = _centerDimensions, natural = def.NaturalSize();
    const Vector3 origin = AnchorOrigin(def, D.x, D.y, colliderOffsetZ, colliderExtentZ);
    const float Dl = D.x * def.texelSize.x, Hl = D.y * def.texelSize.y;
    const float bx = (D.x - C.x) / 2, by = (D.y - C.y) / 2;  // pixels, used as local units
    // A sprite of no size has no middle to show: the centre samples its corner.
    const float gx = natural.x != 0 ? (natural.x - C.x) / 2 / natural.x : 0.0f;
    const float gy = natural.y != 0 ? (natural.y - C.y) / 2 / natural.y : 0.0f;
    const float xs[4] = {0, bx, Dl - bx, Dl}, ys[4] = {0, by, Hl - by, Hl};
    // With natural.x = 100 and C.x = 50, gx is 0.25 and the centre column shows 0.25 to 0.75 of
    // the texture.
    const float fu[4] = {0, gx, 1 - gx, 1}, fv[4] = {0, gy, 1 - gy, 1};
    SetGrid(def, origin, xs, ys, fu, fv, 0);
}

void ReverseSlicedSprite::Load(const ComponentParams& params) {
    FrameSprite::Load(params);
    _centerDimensions = params.Vec2("centerDimensions", _centerDimensions);
}

}  // namespace mz
