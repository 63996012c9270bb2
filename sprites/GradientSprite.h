#pragma once
// A plain sprite (the definition's own positions, uvs and triangles) whose vertex
// colours form a four-corner gradient: across over `gradientWidth` local units from the
// left edge (from the right edge when negative), up over the mesh's height. Alpha is
// always opaque and the sprite colour has no effect. When both bottom colours are
// white the top gradient alone is used.
//
// A width of 0 steps from the left colours on the starting edge to the right colours
// everywhere else; a mesh of no height takes the bottom colours.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/toolkit/SpriteBase.h"

namespace mz {

class GameObject;
class Texture;

class GradientSprite : public ComponentOf<GradientSprite, SpriteBase> {
public:
    const Color& colorTopLeft() const { return _colorTopLeft; }
    const Color& colorTopRight() const { return _colorTopRight; }
    const Color& colorBotLeft() const { return _colorBotLeft; }
    const Color& colorBotRight() const { return _colorBotRight; }
    float gradientWidth() const { return _gradientWidth; }
    void SetColorTopLeft(const Color& c);
    void SetColorTopRight(const Color& c);
    void SetColorBotLeft(const Color& c);
    void SetColorBotRight(const Color& c);
    void SetGradientWidth(float w);

    // Adds one to `go` with that collection and sprite.
    static GradientSprite* AddComponent(GameObject& go, std::shared_ptr<const SpriteCollection> collection,
                                        int spriteId);
    static GradientSprite* AddComponent(GameObject& go, std::shared_ptr<const SpriteCollection> collection,
                                        std::string_view spriteName);
    // A new object showing `region` (atlas pixels, origin top-left) of the texture, with
    // `pixelsPerUnit` atlas pixels per local unit and its pivot at the anchor's point.
    static GameObject* CreateFromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit, const Rect& region,
                                         Anchor anchor);

    // The gradient of these corner colours over the vertices' box into `colors`.
    void SetColorsGradient(std::vector<Color32>& colors, const std::vector<Vector3>& vertices) const;

    void Build() override;
    void UpdateGeometry() override;
    void UpdateVertices() override;
    void UpdateColors() override;
    int GetCurrentVertexCount() const override { return static_cast<int>(meshVertices.size()); }
    void ReshapeBounds(const Vector3& dMin, const Vector3& dMax) override;

    // Parameters: those of SpriteBase, "colorTopLeft", "colorTopRight", "colorBotLeft",
    // "colorBotRight", "gradientWidth".
    void Load(const ComponentParams& params) override;

private:
    // Positions times the scale, normals and tangents copied.
    void FillPositions(const SpriteDefinition& def);
    // The definition's bounds at the current scale, centre z moved for the layer.
    Bounds ScaledBounds(const SpriteDefinition& def) const;

    Color _colorTopLeft{0, 0, 0, 0}, _colorTopRight{0, 0, 0, 0}, _colorBotLeft{0, 0, 0, 0}, _colorBotRight{0, 0, 0, 0};
    float _gradientWidth = 0;
    std::vector<Vector3> meshVertices;
    std::vector<Vector3> meshNormals;
    std::vector<Vector4> meshTangents;
    std::vector<Color32> meshColors;
};

}  // namespace mz
