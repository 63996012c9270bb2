#pragma once
// Shared fixture of the toolkit tests: a stepped world, a throwaway assets folder with a
// 64 x 64 atlas and its collection, a camera whose world units are screen pixels, and a
// log recorder (log.Problem matches its warnings and errors).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/toolkit/SpriteCollection.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace mz::test {

// The collection "atlas" (texture sprites/atlas.png, 64 x 64 pixels, texel size 1):
//   0 "box"      x 0,  y 0,  16 x 16, pivot centre            -> quad -8..8
//   1 "frame"    x 16, y 0,  32 x 16, pivot [0, 0], border 4 px on every side
//   2 "trimmed"  x 0,  y 16,  8 x 8,  untrimmed 16 x 16, trim offset [4, 2]
//   3 "tile"     x 48, y 0,  16 x 8,  pivot [0, 0]
//   4 "button_down" x 0, y 32, 16 x 16
extern const char* const kAtlasJson;

class ToolkitFixture : public WorldFixture {
protected:
    TempAssets assets;
    LogCapture log;

    ToolkitFixture();
    ~ToolkitFixture() override;

    // Writes sprites/<name>.png (w x h, every pixel white) and sprites/<name>.json.
    void WriteCollection(const std::string& name, const std::string& json, int w = 64, int h = 64);
    std::shared_ptr<const SpriteCollection> Atlas();
    // An object at `position` with a camera that maps one world unit to one screen pixel
    // (screen 720 x 1280, camera at its centre, z -10).
    GameObject* MakeCamera(const std::string& name = "UICamera", float depth = 0, unsigned cullingMask = ~0u);
};

}  // namespace mz::test
