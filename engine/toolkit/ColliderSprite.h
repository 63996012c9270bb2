#pragma once
// The sprite kinds that can keep their object's box colliders fitted to their bounds
// ("createBoxCollider"): the flag, its setter and its parameter, once for all of them.
// Each kind fits the colliders its own way (UpdateCollider).

#include "engine/toolkit/SpriteBase.h"

namespace mz {

class ColliderSprite : public SpriteBase {
public:
    bool createBoxCollider() const { return createBoxCollider_; }
    // Stores the flag; a change fits the colliders at once (UpdateCollider).
    void SetCreateBoxCollider(bool on);
    bool NeedBoxCollider() const override { return createBoxCollider_; }

    // Parameters: those of SpriteBase, "createBoxCollider".
    void Load(const ComponentParams& params) override;

protected:
    bool createBoxCollider_ = false;
};

}  // namespace mz
