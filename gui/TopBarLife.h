#pragma once
// One heart slot of the top bar: full at scale 1, empty at scale 0.

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/toolkit/SpriteBase.h"

namespace mz {

class TopBarLife : public ComponentOf<TopBarLife> {
public:
    Ref<SpriteBase> fgSprite;                         // the heart
    float ANIM_TIME_IN = 0.7f, ANIM_TIME_OUT = 0.7f;  // s

    void Show(bool animate);
    void Hide(bool animate);

    // Parameters: "fgSprite" (path; the own object's sprite when absent).
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;

private:
    void ScaleTo(float target, bool animate, int ease);
    std::string fgSpritePath_;
};

}  // namespace mz
