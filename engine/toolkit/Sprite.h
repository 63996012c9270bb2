#pragma once
// The plain sprite: the sprite's quad as its collection defines it (around its pivot),
// times the sprite's scale.

#include "engine/toolkit/SpriteBase.h"

namespace mz {

class Sprite : public ComponentOf<Sprite, SpriteBase> {
public:
    // Keep the referenced box colliders fitted to the untrimmed sprite.
    bool createBoxCollider() const { return createBoxCollider_; }
    void SetCreateBoxCollider(bool on);

    void Build() override;
    bool NeedBoxCollider() const override { return createBoxCollider_; }
    void UpdateCollider() override;

    // Parameters: those of SpriteBase, "createBoxCollider".
    void Load(const ComponentParams& params) override;

private:
    bool createBoxCollider_ = false;
};

}  // namespace mz
