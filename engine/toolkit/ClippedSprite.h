#pragma once
// A sprite showing only a rectangle of itself: the clip rect in fractions 0..1 of the
// sprite's quad, origin at its bottom-left. Vertices and uvs are both cut, so the
// visible part stays where it is in the whole sprite.

#include "engine/toolkit/ColliderSprite.h"

namespace mz {

class ClippedSprite : public ComponentOf<ClippedSprite, ColliderSprite> {
public:
    const Rect& clipRect() const { return clipRect_; }
    // Stored as given; each edge is clamped into 0..1 when building.
    void SetClipRect(const Rect& r);

    void Build() override;
    // Fits the colliders to the visible part.
    void UpdateCollider() override;

    // Parameters: those of ColliderSprite, "clipRect" [x, y, w, h].
    void Load(const ComponentParams& params) override;

private:
    // The clipped quad's corners: fractions (x0, y0, x1, y1).
    Vector4 ClampedClip() const;
    std::vector<Vector3> Corners(const SpriteDefinition& def) const;

    Rect clipRect_{0, 0, 1, 1};
};

}  // namespace mz
