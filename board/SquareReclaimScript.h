#pragma once
// Puts a pooled square's sprite back to "square" + hexId when the pool takes it back.
// Parameters: "hexId", "sprite" (path of the sprite's object, default this one).

#include <string>

#include "engine/Ref.h"
#include "engine/toolkit/ScenePaths.h"
#include "foundation/ObjectPoolReclaimCustom.h"

namespace mz {

class SpriteBase;

class SquareReclaimScript : public ObjectPoolReclaimCustom {
public:
    int hexId = 0;
    Ref<SpriteBase> sprite;

    void OnReclaim() override;
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;

private:
    ScenePaths paths_;
};

}  // namespace mz
