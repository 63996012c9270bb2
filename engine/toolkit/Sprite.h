#pragma once
// The plain sprite: the sprite's quad as its collection defines it (around its pivot),
// times the sprite's scale.

#include "engine/toolkit/ColliderSprite.h"

namespace mz {

// Parameters: those of ColliderSprite.
class Sprite : public ComponentOf<Sprite, ColliderSprite> {
public:
    void Build() override;
    // Fits the colliders to the untrimmed sprite.
    void UpdateCollider() override;
};

}  // namespace mz
