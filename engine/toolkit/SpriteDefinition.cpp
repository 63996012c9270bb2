/*
 * Measures a sprite's quad and its uvs from corners 0, 1 and 2 (bottom-left, bottom-right,
 * top-left), giving zero when there are fewer than three.
 */
#include "engine/toolkit/SpriteDefinition.h"

namespace mz {

Vector2 SpriteDefinition::NaturalSize() const {
    if (positions.size() < 3) return Vector2(0.0f);
    return {positions[1].x - positions[0].x, positions[2].y - positions[0].y};
}

Vector2 SpriteDefinition::NaturalPixelSize() const {
    const Vector2 s = NaturalSize();
    // An axis with texel size 0 gives 0 instead of being divided.
    return {texelSize.x != 0 ? s.x / texelSize.x : 0.0f, texelSize.y != 0 ? s.y / texelSize.y : 0.0f};
}

Vector2 SpriteDefinition::UvAt(float fx, float fy) const {
    if (uvs.size() < 3) return Vector2(0.0f);
    const Vector2 dU = uvs[1] - uvs[0];
    const Vector2 dV = uvs[2] - uvs[0];
    return uvs[0] + fx * dU + fy * dV;
}

}  // namespace mz
