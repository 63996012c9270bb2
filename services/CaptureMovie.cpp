/*
 * Writes the rendered picture of the running world to numbered PNG files, one per update while
 * capturing is on. Load stores the settings, Start picks the picture size and looks up the
 * timestamp text, and Update then does the work: it fixes the clock, updates the text, draws the
 * cameras into rt_ and saves the pixels. The counter index ties these together, since it gives
 * both the file name and the displayed time.
 */
#include "services/CaptureMovie.h"

#include <algorithm>
#include <filesystem>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/Sprintf.h"
#include "services/CaptureSize.h"

namespace mz {

// The member-wise copy shares rt_ with the source, so it is reset; the clone makes its own target
// at its first captured frame.
std::unique_ptr<Component> CaptureMovie::Clone() const {
    auto copy = std::make_unique<CaptureMovie>(*this);
    copy->rt_.reset();
    return copy;
}

// Replaces the default resolution with one matched to the screen. A videoTimestamp that is already
// set wins over the name from Load.
void CaptureMovie::Start() {
    const CaptureSize size = CaptureSize::ForScreen(World::Current().screenWidth(), World::Current().screenHeight());
    resWidth = size.width;
    resHeight = size.height;
    if (!videoTimestamp && !timestampName_.empty())
        if (Transform* t = transform().Find(timestampName_))
            videoTimestamp = t->gameObject().GetComponent<SpriteText>();
}

std::string CaptureMovie::FrameFileName() const {
    // With path "out", fileName "scene1" and index 7 this gives "out/scene1/scene1_00007.png".
    return Sprintf::s("%s/%s/%s_%05d.png", path, fileName, fileName, index);
}

void CaptureMovie::Update() {
    if (!isEnabled) return;
    World& world = World::Current();
    world.SetCaptureFramerate(frameRate);
    // Set before the cameras draw, so the text belongs to the same picture. Index 45 at 30 frames
    // per second shows "1.50".
    if (SpriteText* text = videoTimestamp.Get())
        text->SetText(Sprintf::s("%.2f", static_cast<float>(index) / static_cast<float>(frameRate)));
    std::error_code ec;
    std::filesystem::create_directories(Sprintf::s("%s/%s", path, fileName), ec);  // a failure shows at the write
    // The name is taken before index moves on. The number is used up even if drawing fails below.
    const std::string file = FrameFileName();
    ++index;

    if (!rt_ || rt_->width() != resWidth || rt_->height() != resHeight)
        rt_ = std::make_shared<RenderTexture>(resWidth, resHeight, "capture");
    // Every camera of the loaded scenes, enabled or not, by depth.
    std::vector<Camera*> cameras;
    for (GameObject* root : world.RootObjects())
        for (Camera* c : root->GetComponentsInChildren<Camera>(true)) cameras.push_back(c);
    // A stable sort keeps cameras of equal depth in the order they were gathered, so the layering
    // does not flicker between frames.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    RenderSystem* system = RenderSystem::Active();
    if (!system || !system->RenderInto(world, cameras, rt_)) {
        Log::Warning("capture: nothing draws pictures in this run");
        return;
    }
    // Works on a copy, which leaves the render target's own alpha untouched.
    std::vector<std::uint8_t> px(rt_->pixels().begin(), rt_->pixels().end());
    for (size_t p = 3; p < px.size(); p += 4) px[p] = 255;  // the footage is RGB
    WritePng(file, px, resWidth, resHeight);
}

void CaptureMovie::Load(const ComponentParams& params) {
    frameRate = params.Int("frameRate", frameRate);
    // Update divides by frameRate, so zero must not get through.
    if (frameRate <= 0) params.Fail("'frameRate' must be above 0");
    path = params.String("path", path);
    fileName = params.String("fileName", fileName);
    isEnabled = params.Bool("enabled", isEnabled);
    timestampName_ = params.String("timestamp");
}

}  // namespace mz
