/*
 * Lays out the vertex grid and triangles of a sprite's border ring for FrameSprite to build.
 */
#include "sprites/EdgesSprite.h"

namespace mz {

void EdgesSprite::SetIndices() {
    // All-zero indices collapse every triangle, so a sprite without four corners draws nothing.
    meshIndices.assign(48, 0);
    const SpriteDefinition* def = CurrentSprite();
    if (def && def->positions.size() == 4) meshIndices.assign(std::begin(kBorderCells), std::end(kBorderCells));
}

void EdgesSprite::SetSpriteGeom(const SpriteDefinition& def, float colliderOffsetZ, float colliderExtentZ) {
    const Vector2 natural = def.NaturalSize();
    const float W = natural.x, H = natural.y;
    const Vector3 origin =
        AnchorOrigin(def, W / def.texelSize.x, H / def.texelSize.y, colliderOffsetZ, colliderExtentZ);
    // At W 100 with borders 0.2 and 0.3 the columns stand at 0, 20, 70 and 100.
    const float xs[4] = {0, borderLeft * W, W - borderRight * W, W};
    const float ys[4] = {0, borderBottom * H, H - borderTop * H, H};
    const float fu[4] = {0, borderLeft, 1 - borderRight, 1};
    const float fv[4] = {0, borderBottom, 1 - borderTop, 1};
    SetGrid(def, origin, xs, ys, fu, fv, 0);
}

}  // namespace mz
