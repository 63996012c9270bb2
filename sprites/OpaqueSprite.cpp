/*
 * Reduces the frame to the one quad inside its borders and puts an unblended shader on the
 * renderer's material at wake-up.
 */
#include "sprites/OpaqueSprite.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace mz {

void OpaqueSprite::Awake() {
    FrameSprite::Awake();
    MeshRenderer& renderer = meshRenderer();
    // A renderer with no material is left alone, as there is nothing to put the shader on.
    if (renderer.sharedMaterial()) renderer.material()->SetShader(Shader::Find("Unlit/Texture"));
}

void OpaqueSprite::SetIndices() {
    meshIndices = {0, 2, 1, 1, 2, 3};
}

void OpaqueSprite::SetSpriteGeom(const SpriteDefinition& def, float colliderOffsetZ, float colliderExtentZ) {
    const Vector2 natural = def.NaturalSize();
    const float W = natural.x, H = natural.y;
    // NaturalSize is in local units, so it is divided by the texel size to give pixels.
    const Vector3 origin =
        AnchorOrigin(def, W / def.texelSize.x, H / def.texelSize.y, colliderOffsetZ, colliderExtentZ);
    // With W = 2 and left and right borders of 0.25, x runs from 0.5 to 1.5 and u from 0.25 to
    // 0.75.
    const float x1 = borderLeft * W, x2 = W - borderRight * W, y1 = borderBottom * H, y2 = H - borderTop * H;
    const float u1 = borderLeft, u2 = 1 - borderRight, v1 = borderBottom, v2 = 1 - borderTop;
    meshVertices[0] = (origin + Vector3(x1, y1, 0)) * scale_;
    meshVertices[1] = (origin + Vector3(x2, y1, 0)) * scale_;
    meshVertices[2] = (origin + Vector3(x1, y2, 0)) * scale_;
    meshVertices[3] = (origin + Vector3(x2, y2, 0)) * scale_;
    meshUvs[0] = def.UvAt(u1, v1);
    meshUvs[1] = def.UvAt(u2, v1);
    meshUvs[2] = def.UvAt(u1, v2);
    meshUvs[3] = def.UvAt(u2, v2);
}

}  // namespace mz
