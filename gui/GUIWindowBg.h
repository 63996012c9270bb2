#pragma once
// The one shadow behind the frontmost window of the whole stack: two copies of the
// shadow sprite cross-fade when the frontmost window changes, so the darkness behind
// the windows stays even. Shown windows report their world z; the shadow sits
// `windowZdiff` behind the nearest (smallest z).

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/toolkit/SpriteBase.h"

namespace mz {

class GUIWindowBg : public ComponentOf<GUIWindowBg> {
public:
    Ref<SpriteBase> bgSprite1, bgSprite2;
    float disabledAlpha = 0, enabledAlpha = 1;
    float disabledAlphaShadow = 0, enabledAlphaShadow = 0.6f;
    float ANIM_TIME_IN = 0.7f, ANIM_TIME_OUT = 0.7f;  // s
    int counter = 0;
    float windowZdiff = 90;  // world units behind the frontmost window

    // World z of each shown window, ascending.
    const std::vector<float>& windowZs() const { return windowZs_; }
    SpriteBase* FirstSprite() const { return bgSprites_.empty() ? nullptr : bgSprites_[0].Get(); }
    SpriteBase* SecondSprite() const { return bgSprites_.size() < 2 ? nullptr : bgSprites_[1].Get(); }

    void ShowShadow(GameObject& window);
    void HideShadow();
    // Counters only; nothing reads them.
    void Show() { ++counter; }
    void Hide() { --counter; }

    // Tween receivers.
    void vtuShadowAlpha(float v);
    void vtcShadowHideSecond();

    const MessageTable* GetMessageTable() const override;
    // Parameters: "bgSprite1", "bgSprite2" (paths), "enabledAlphaShadow", "windowZdiff".
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;

private:
    void swap();
    void stop();
    void place(SpriteBase& sprite, float z);
    void crossFade();

    std::vector<float> windowZs_;
    std::vector<Ref<SpriteBase>> bgSprites_;
    std::string bgSprite1Path_, bgSprite2Path_;
};

}  // namespace mz
