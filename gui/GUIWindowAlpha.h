#pragma once
// Fades a backdrop sprite in and out ("Show", "Hide"); not a window of the open-window
// bookkeeping.

#include <string>

#include "engine/Ref.h"
#include "engine/toolkit/SpriteBase.h"
#include "foundation/WindowListener.h"

namespace mz {

class GUIWindowAlpha : public ComponentOf<GUIWindowAlpha, WindowListener> {
public:
    Ref<SpriteBase> bgSprite;
    float disabledAlpha = 0, enabledAlpha = 0.4f;
    float ANIM_TIME_IN = 0.5f, ANIM_TIME_OUT = 0.5f;  // s

    bool IsShown() const { return isShown; }
    void Show(bool animate);
    void Hide(bool animate);

    // Tween receivers.
    void vtuAlpha(float v);
    void vtcHideAll();

    const MessageTable* GetMessageTable() const override;
    const WindowVerbs* GetWindowVerbs() const override;
    // Parameters: "bgSprite" (path; the own object's sprite when absent), "enabledAlpha".
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;

private:
    bool isShown = false;
    std::string bgSpritePath_;
};

}  // namespace mz
