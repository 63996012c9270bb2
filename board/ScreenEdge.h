#pragma once
// The glow around the whole screen that the board tints during the last seconds: a
// repeat-tiled frame the size of the virtual screen, centred on it, invisible until
// ("ScreenEdge", "ShowColor") gives it the event's colour.
//
// Parameters: "bgSprite" (path of the frame's object, default this one).

#include <string>

#include "engine/Ref.h"
#include "engine/toolkit/ScenePaths.h"
#include "foundation/WindowListener.h"

namespace mz {

class SlicedRepeatSprite;

class ScreenEdge : public WindowListener {
public:
    Ref<SlicedRepeatSprite> bgSprite;

    void Load(const ComponentParams& params) override;

    const WindowVerbs* GetWindowVerbs() const override;

protected:
    void Awake() override;
    void Start() override;

private:
    void showColor(const WindowEvent& e);
    ScenePaths paths_;
};

}  // namespace mz
