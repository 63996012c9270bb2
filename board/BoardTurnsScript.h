#pragma once
// A moves counter: "moves" and the number left, with warning sparks below 6 moves
// while the game runs. Parameters: "effectCont", "labelText", "valueText",
// "outOfTurnsPs" (paths).

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/toolkit/ScenePaths.h"

namespace mz {

class GameObject;
class ParticleSystem;
class SpriteText;

class BoardTurnsScript : public Component {
public:
    Ref<GameObject> effectCont;
    Ref<SpriteText> labelText, valueText;
    Ref<ParticleSystem> outOfTurnsPs;
    int lastVal = -1;

    void SetValue(int val, bool hasEnded);
    void particleSystemEnabled(bool enabled);

    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;

private:
    ScenePaths paths_;
};

}  // namespace mz
