/*
 * Gives toolkit tests their starting state: empty asset caches, an atlas on disk and, on request,
 * a camera that takes UI input. The caches are static and outlive a test, so the constructor
 * empties them before it writes the atlas, and the destructor empties them again to keep one
 * test's assets out of the next. Atlas() reads the collection back by name through the loader, so
 * the JSON above it is parsed as well.
 */
#include "tests/toolkit/ToolkitTestSupport.h"

#include "engine/render/Material.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/Texture.h"
#include "engine/toolkit/SpriteFont.h"
#include "engine/toolkit/UICamera.h"
#include "tests/support/TestAtlas.h"

namespace mz::test {

const char* const kAtlasJson = R"({
  "name": "atlas", "texture": "sprites/atlas.png",
  "sprites": [
    {"name": "box", "x": 0, "y": 0, "w": 16, "h": 16},
    {"name": "frame", "x": 16, "y": 0, "w": 32, "h": 16, "pivot": [0, 0], "border": [4, 4, 4, 4]},
    {"name": "trimmed", "x": 0, "y": 16, "w": 8, "h": 8, "untrimmed": [16, 16], "trimOffset": [4, 2]},
    {"name": "tile", "x": 48, "y": 0, "w": 16, "h": 8, "pivot": [0, 0]},
    {"name": "button_down", "x": 0, "y": 32, "w": 16, "h": 16}
  ]})";

namespace {
void ClearCaches() {
    SpriteCollection::ClearCache();
    Material::ClearCache();
    Texture::ClearCache();
}
}  // namespace

ToolkitFixture::ToolkitFixture() {
    ClearCaches();
    WriteCollection("atlas", kAtlasJson);
}

ToolkitFixture::~ToolkitFixture() {
    ClearCaches();
}

void ToolkitFixture::WriteCollection(const std::string& name, const std::string& json, int w, int h) {
    WriteAtlas(assets, name, json, w, h);
}

std::shared_ptr<const SpriteCollection> ToolkitFixture::Atlas() {
    return SpriteCollection::Load("atlas");
}

GameObject* ToolkitFixture::MakeCamera(const std::string& name, float depth, unsigned cullingMask) {
    GameObject* o = world.CreateObject(name);
    // orthographicSize is half the view's height: 640 gives 1280 units over 1280 pixels. Centred
    // on (360, 640), the view starts at world (0, 0), so an item at world (100, 100) is tapped at
    // pixel (100, 100).
    o->transform().SetLocalPosition({360, 640, -10});
    auto* cam = o->AddComponent<Camera>();
    cam->orthographicSize = 640;
    cam->depth = depth;
    cam->cullingMask = cullingMask;
    o->AddComponent<UICamera>();
    return o;
}

}  // namespace mz::test
