#pragma once
// One sprite of a collection: its quad in local units and its place in the atlas.
//
// Positions and uvs are in the order bottom-left, bottom-right, top-left, top-right.
// Positions are local units (atlas pixels x texel size) around the sprite's pivot;
// uvs have their origin at the bottom-left of the texture. Indices are two triangles,
// (0, 3, 1) and (0, 2, 3): clockwise as seen by a camera looking down +z.

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace mz {

class Material;

struct SpriteDefinition {
    std::string name;
    int id = -1;  // index in the collection

    std::vector<Vector3> positions;  // local units
    std::vector<Vector2> uvs;
    std::vector<int> indices;
    std::vector<Vector3> normals;   // empty: the atlas carries none
    std::vector<Vector4> tangents;  // empty likewise
    // True when the sprite is not a plain quad (never so for our atlas format).
    bool complexGeometry = false;
    // Which box collider sizing applies: 0 the 3D box collider, 1 the 2D one.
    int physicsEngine = 0;

    Vector2 texelSize{1.0f, 1.0f};  // local units per atlas pixel, x and y
    Rect atlasRect;                 // atlas pixels, origin top-left
    Vector2 pivot{0.5f, 0.5f};      // fraction of the untrimmed size from its bottom-left

    // Slice borders as fractions of the sprite's width (left, right) or height (top, bottom).
    float borderLeft = 0, borderRight = 0, borderTop = 0, borderBottom = 0;

    Bounds bounds;           // of the positions, local units
    Bounds untrimmedBounds;  // the sprite before transparent edges were cut, local units

    std::shared_ptr<Material> material;  // the collection's material

    // Size of the quad in local units and in atlas pixels.
    Vector2 NaturalSize() const;
    Vector2 NaturalPixelSize() const;
    // The uv at fractions (fx, fy) of the quad: uvs[0] + fx * (uvs[1] - uvs[0]) + fy * (uvs[2] - uvs[0]).
    // Also right for sprites stored rotated in an atlas.
    Vector2 UvAt(float fx, float fy) const;
    bool IsPlainQuad() const { return positions.size() == 4 && !complexGeometry; }
};

}  // namespace mz
