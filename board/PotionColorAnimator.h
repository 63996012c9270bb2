#pragma once
// Cycles a sprite's colour red, yellow, blue and back, 0.5 s per change with 0.5 s
// between, for as long as its object lives. Parameters: "sprite" (path, default this
// object).

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/toolkit/ScenePaths.h"

namespace mz {

class SpriteBase;

class PotionColorAnimator : public Component {
public:
    Ref<SpriteBase> sprite;

    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void Start() override;

private:
    ScenePaths paths_;
};

}  // namespace mz
