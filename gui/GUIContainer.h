#pragma once
// The GUI root of a scene: maps the virtual canvas onto the GUI camera, scales the
// full-screen background, restores the player state when the scene was opened without
// the start-up scene, and turns the back key into "close the nearest window" (or, in a
// game with no window open, "pause").

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace mz {

class GUIContainer : public ComponentOf<GUIContainer> {
public:
    Ref<GameObject> guiCam;      // may be absent
    Ref<GameObject> background;  // the full-screen background
    float lastEscape = 0;        // s until the back key is heeded again
    float NEXT_ESCAPE_DELAY = 0.5f;

    // Parameters: "guiCam", "background" (paths).
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void Update() override;

private:
    std::string guiCamPath_, backgroundPath_;
};

}  // namespace mz
