/*
 * Fills a rectangle with copies of one sprite and commits them as a single mesh. Build works in
 * pixels from the rectangle's bottom-left corner, then shifts by the anchor offset and multiplies
 * by texel size and scale. UpdateCollider converts the rectangle's corners the same way, so box
 * and picture cover the same area; the setters refresh both.
 */
#include "engine/toolkit/TiledSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace mz {

void TiledSprite::SetDimensions(const Vector2& d) {
    if (d == dimensions_) return;
    dimensions_ = d;
    UpdateGeometry();
    UpdateCollider();
}

void TiledSprite::SetAnchor(Anchor a) {
    if (a == anchor_) return;
    anchor_ = a;
    UpdateVertices();
    UpdateCollider();
}

void TiledSprite::Build() {
    const SpriteDefinition* def = CurrentSprite();
    // Without a usable sprite the current mesh stays as it is, whereas the cases below that yield
    // no tiles commit an empty one.
    if (!def || def->positions.size() < 4) return;
    const Vector2 tile = def->NaturalPixelSize();
    const float w = dimensions_.x, h = dimensions_.y;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    if (tile.x > 0 && tile.y > 0 && w > 0 && h > 0) {
        // Counted in double and checked before the casts, so huge dimensions cannot overflow int.
        // A width of 50 with 16-pixel tiles gives ceil(3.125) = 4 columns.
        const double columns = std::ceil(static_cast<double>(w) / tile.x),
                     rows = std::ceil(static_cast<double>(h) / tile.y);
        if (columns * rows > kMaxTiles) {
            Log::Error("tiled sprite '" + gameObject().HierarchyPath() + "': " + std::to_string(columns * rows) +
                       " tiles are too many; nothing is built");
        } else {
            const Vector2 off = AnchorOffsetPixels(anchor_, w, h);
            const float tx = def->texelSize.x * scale_.x, ty = def->texelSize.y * scale_.y;
            const int nx = static_cast<int>(columns), ny = static_cast<int>(rows);
            for (int row = 0; row < ny; ++row)
                for (int column = 0; column < nx; ++column) {
                    const float x0 = static_cast<float>(column) * tile.x, y0 = static_cast<float>(row) * tile.y;
                    const float x1 = std::min(x0 + tile.x, w), y1 = std::min(y0 + tile.y, h);
                    // The share of the tile that remains after the cut. In that example the last
                    // column runs from 48 to 50, so fx is 2 / 16 = 0.125 and the uvs stop there
                    // too.
                    const float fx = (x1 - x0) / tile.x, fy = (y1 - y0) / tile.y;
                    const int base = static_cast<int>(vertices.size());
                    for (const float y : {y0, y1})
                        for (const float x : {x0, x1}) vertices.push_back({(x + off.x) * tx, (y + off.y) * ty, 0.0f});
                    uvs.insert(uvs.end(), {def->UvAt(0, 0), def->UvAt(fx, 0), def->UvAt(0, fy), def->UvAt(fx, fy)});
                    triangles.insert(triangles.end(), {base, base + 3, base + 1, base, base + 2, base + 3});
                }
        }
    }
    std::vector<Color32> colors(vertices.size(), vertexColor());
    CommitMesh(std::move(vertices), std::move(uvs), std::move(colors), std::move(triangles));
    UpdateCollider();
    UpdateMaterial();
}

void TiledSprite::UpdateCollider() {
    const SpriteDefinition* def = CurrentSprite();
    if (!createBoxCollider_ || !def) return;
    const Vector2 off = AnchorOffsetPixels(anchor_, dimensions_.x, dimensions_.y);
    const Vector3 a{off.x * def->texelSize.x * scale_.x, off.y * def->texelSize.y * scale_.y, 0.0f};
    const Vector3 b{(off.x + dimensions_.x) * def->texelSize.x * scale_.x,
                    (off.y + dimensions_.y) * def->texelSize.y * scale_.y, 0.0f};
    Bounds box;
    // A negative scale swaps the corners, so minimum and maximum are taken per axis.
    box.SetMinMax(glm::min(a, b), glm::max(a, b));
    FitColliders(box);
}

void TiledSprite::Load(const ComponentParams& params) {
    // The base reads its own parameters first; absent keys keep the current dimensions and anchor.
    ColliderSprite::Load(params);
    dimensions_ = params.Vec2("dimensions", dimensions_);
    anchor_ = ReadAnchor(params, "anchor", anchor_);
}

}  // namespace mz
