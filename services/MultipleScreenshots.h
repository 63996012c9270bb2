#pragma once
// Store screenshots: F5 writes a numbered high-resolution PNG of all cameras. The key
// works in debug builds only (the desktop's stand-in for running inside the editor).

#include <string>

#include "engine/Component.h"

namespace mz {

class MultipleScreenshots : public ComponentOf<MultipleScreenshots> {
public:
    std::string basePath;                                // output folder, ending in a separator
    std::string templateName = "%sscreenshot_%03d.png";  // folder, then the index
    int width = 2160;                                    // pixels
    int height = 3840;

    // Shoots at the next free index, without the key.
    void makeScreenshots();
    // The first index 0..999 whose file does not exist; 999 when all do.
    int NextFreeIndex() const;
    std::string FileName(int index) const;
    // Every enabled camera by depth into one width x height picture, alpha forced to
    // 1, written as a PNG. False when there is no camera or nothing could be drawn.
    bool makeScreenshot(int w, int h, int index);

    // Parameters: "basePath", "template", "width", "height".
    void Load(const ComponentParams& params) override;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace mz
