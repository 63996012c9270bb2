#pragma once
// A hook that appears, swings upright, lifts away by 60 units and fades, then removes
// its object (about 1 s after Init). Parameters: "spriteCont", "hookSprite" (paths).

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/toolkit/ScenePaths.h"

namespace mz {

class GameObject;

class FishhookEffectScript : public Component {
public:
    Ref<GameObject> spriteCont;
    Ref<GameObject> hookSprite;

    void Init();

    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;

private:
    ScenePaths paths_;
};

}  // namespace mz
