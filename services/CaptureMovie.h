#pragma once
// Trailer footage: while on, the game clock is fixed to `frameRate` frames per second
// and every frame is written as a numbered PNG into <path>/<fileName>/.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace mz {

class RenderTexture;
class SpriteText;

class CaptureMovie : public ComponentOf<CaptureMovie> {
public:
    int frameRate = 30;
    std::string path;  // output folder
    std::string fileName = "scene1";
    Ref<SpriteText> videoTimestamp;  // shows the footage time; may be unset
    bool isEnabled = false;
    int index = 1;        // next frame number
    int resWidth = 3072;  // pixels
    int resHeight = 4096;

    std::string FrameFileName() const;  // for `index`

    // Parameters: "frameRate", "path", "fileName", "enabled", "timestamp" (name of a
    // child object with a SpriteText).
    void Load(const ComponentParams& params) override;
    std::unique_ptr<Component> Clone() const override;

protected:
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<RenderTexture> rt_;
    std::string timestampName_;
};

}  // namespace mz
