/*
 * Draws the enabled cameras into an off-screen texture and writes it as a numbered PNG. The key
 * handler and makeScreenshots both end in makeScreenshot, with NextFreeIndex choosing the number,
 * so existing pictures are kept while a number is free.
 */
#include "services/MultipleScreenshots.h"

#include <filesystem>

#include "data/BuildInfo.h"
#include "engine/ComponentRegistry.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "foundation/Sprintf.h"
#include "foundation/Utils.h"

namespace mz {

void MultipleScreenshots::Start() {}

void MultipleScreenshots::Update() {
    if (BuildInfo::IS_DEBUG && Input::GetKeyDown(KeyCode::F5)) makeScreenshots();
}

void MultipleScreenshots::makeScreenshots() {
    makeScreenshot(width, height, NextFreeIndex());
}

std::string MultipleScreenshots::FileName(int i) const {
    // The template must take a string and then an integer: "shots/" and 7 give
    // "shots/screenshot_007.png".
    return Sprintf::s(templateName, basePath, i);
}

int MultipleScreenshots::NextFreeIndex() const {
    for (int i = 0; i < 1000; ++i) {
        std::error_code ec;
        // With the error code, exists() returns false instead of throwing, so a path that cannot
        // be examined counts as free.
        if (!std::filesystem::exists(FileName(i), ec)) return i;
    }
    return 999;
}

bool MultipleScreenshots::makeScreenshot(int w, int h, int i) {
    const std::vector<Camera*> cameras = Camera::AllCameras();  // enabled ones, by depth
    if (cameras.empty()) return false;
    RenderSystem* system = RenderSystem::Active();
    auto rt = std::make_shared<RenderTexture>(w, h, "screenshot");
    if (!system || !system->RenderInto(World::Current(), cameras, rt)) {
        Log::Warning("screenshot: nothing draws pictures in this run");
        return false;
    }
    std::vector<std::uint8_t> px(rt->pixels().begin(), rt->pixels().end());
    // Pixels are four bytes each with alpha last, so bytes 3, 7, 11 and so on become opaque.
    for (size_t p = 3; p < px.size(); p += 4) px[p] = 255;
    const std::string file = FileName(i);
    if (!WritePng(file, px, w, h)) return false;
    Utils::DebugLog("screenshot written: " + file);
    return true;
}

void MultipleScreenshots::Load(const ComponentParams& params) {
    basePath = params.String("basePath", basePath);
    templateName = params.String("template", templateName);
    width = params.Int("width", width);
    height = params.Int("height", height);
    if (width <= 0 || height <= 0) params.Fail("'width' and 'height' must be above 0");
}

}  // namespace mz
