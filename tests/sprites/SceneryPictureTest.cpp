// A whole underwater background drawn headless at the desktop window's size: the
// breathing six-colour gradient, light rays, the water surface and schools of fish,
// checked where a player would look. With MZ_SHOT_DIR set the frame is written there as
// scenery.png for a person to look at; otherwise it is written nowhere.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "animation/AnimationComponents.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/Shader.h"
#include "engine/toolkit/Sprite.h"
#include "engine/toolkit/SpriteCollection.h"
#include "engine/toolkit/ToolkitComponents.h"
#include "screen/GUIManager.h"
#include "sprites/FishGenerator.h"
#include "sprites/Gradient6Animate.h"
#include "sprites/GradientBuilder.h"
#include "sprites/GradientFullscreen.h"
#include "sprites/SpritesComponents.h"
#include "sprites/TopRayScript.h"
#include "sprites/TopSurfaceScript.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

constexpr int kW = 720, kH = 1280;

class SceneryPicture : public test::WorldFixture {
protected:
    void SetUp() override {
        RegisterRenderComponents(ComponentRegistry::Global());
        RegisterToolkitComponents(ComponentRegistry::Global());
        RegisterAnimationComponents(ComponentRegistry::Global());
        RegisterSpritesComponents(ComponentRegistry::Global());
        world.SetScreenSize(kW, kH);
        GUIManager::Clear();
        Random::InitState(3);
    }
    void TearDown() override { world.Quit(); }

    GameObject* Object(const std::string& name, Vector3 at) {
        GameObject* o = world.CreateObject(name);
        o->SetActive(false);
        o->transform().SetLocalPosition(at);
        return o;
    }
    Color32 At(const std::vector<std::uint8_t>& px, int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * kW + static_cast<size_t>(x)) * 4;
        return {px[i], px[i + 1], px[i + 2], px[i + 3]};
    }
};

TEST_F(SceneryPicture, UnderwaterBackgroundShowsGradientRaysSurfaceAndFish) {
    GUIManager& screen = *GUIManager::Instance();
    const float vw = screen.VirtualWidth(), vh = screen.VirtualHeight();  // 1280 x 2272

    GameObject* cam = Object("camera", {vw / 2, -vh / 2, -1000});
    cam->AddComponent<Camera>()->orthographicSize = vh / 2;
    cam->SetActive(true);

    // Deep water: light at the top, dark below, a little greener on the right.
    GameObject* bg = Object("background", {vw / 2, -vh / 2, 900});
    auto mat = std::make_shared<Material>(Shader::Find("Unlit/Gradient6 Opaque"), "water");
    bg->AddComponent<MeshRenderer>()->SetSharedMaterial(mat);
    bg->AddComponent<GradientBuilder>()->segmentHeight = 64;
    bg->AddComponent<GradientFullscreen>();
    auto* breathe = bg->AddComponent<Gradient6Animate>();
    breathe->interval = 8;
    const Color from[6] = {{0.30f, 0.75f, 0.95f, 1}, {0.08f, 0.42f, 0.72f, 1}, {0.02f, 0.12f, 0.35f, 1},
                           {0.35f, 0.85f, 0.90f, 1}, {0.06f, 0.48f, 0.66f, 1}, {0.02f, 0.16f, 0.32f, 1}};
    for (size_t i = 0; i < 6; ++i) {
        breathe->colorFrom[i] = from[i];
        breathe->colorTo[i] = {from[i].r * 0.85f, from[i].g * 0.9f, from[i].b, 1};
    }
    bg->SetActive(true);

    auto scenery = SpriteCollection::Load("scenery");
    ASSERT_NE(scenery, nullptr);
    for (int i = 0; i < 3; ++i) {
        GameObject* ray = Object("ray" + std::to_string(i), {250.0f + 390 * static_cast<float>(i), 0, 50});
        auto* s = ray->AddComponent<Sprite>();
        s->SetCollection(scenery);
        s->SetSprite("light_ray");
        s->SetScale({1.6f, 2.2f, 1});
        auto* pulse = ray->AddComponent<TopRayScript>();
        pulse->delay = 1.3f * static_cast<float>(i);
        pulse->period = 7;
        ray->SetActive(true);
    }
    GameObject* surface = Object("surface", {vw / 2, 0, 40});
    auto* top = surface->AddComponent<Sprite>();
    top->SetCollection(scenery);
    top->SetSprite("water_surface");
    top->SetScale({vw / 512 * 1.05f, 1.5f, 1});
    auto* shimmer = surface->AddComponent<TopSurfaceScript>();
    shimmer->period = 5;
    shimmer->from = 0.55f;
    shimmer->to = 0.9f;
    surface->SetActive(true);

    // The generator lies in the middle of the screen, as under the menu's centred root.
    GameObject* middle = Object("middle", {0, -vh / 2, 0});
    middle->SetActive(true);
    GameObject* school = Object("fish", {-150, 0, 100});
    school->transform().SetParent(&middle->transform(), false);
    auto* fish = school->AddComponent<FishGenerator>();
    fish->laneHeight = 260;
    fish->fishHeight = 130;
    fish->timeFrom = 0.6f;
    fish->timeTo = 1.4f;
    fish->speedFrom = 70;
    fish->speedTo = 160;
    fish->scaleFrom = 1.3f;
    fish->scaleTo = 0.8f;
    fish->selfDestructMax = vw + 300;
    school->SetActive(true);
    fish->ChangeBackground(0);  // starts fully populated

    // A picture an earlier build left in the working folder must not pass for this one's.
    const char* shots = std::getenv("MZ_SHOT_DIR");
    if (!shots) std::filesystem::remove("scenery.png");

    auto backend = SdlRenderBackend::CreateOffscreen(kW, kH);
    RenderSystem system(backend.get());
    for (int i = 0; i < 64 * 3; ++i) {
        Step();
        system.Render(world);  // visibility each frame, as the game's render phase does
    }
    int w = 0, h = 0;
    const auto px = backend->ReadScreenPixels(w, h);
    ASSERT_EQ(w, kW);
    if (shots)
        ASSERT_TRUE(WritePng((std::filesystem::path(shots) / "scenery.png").string(), px, w, h));
    else
        EXPECT_FALSE(std::filesystem::exists("scenery.png")) << "no picture is left in the working folder";

    EXPECT_GE(fish->allFish().size(), 8u) << "schools across the lanes";
    // The water is lighter at the top than at the bottom, and blue.
    const Color32 high = At(px, 60, 320), low = At(px, 60, 1250);
    EXPECT_GT(high.b, low.b + 60);
    EXPECT_GT(low.b, low.r);
    // Fish: strongly coloured pixels that are not water (the water's red stays low).
    int fishPixels = 0;
    for (int y = 200; y < kH; y += 2)
        for (int x = 0; x < kW; x += 2) {
            const Color32 c = At(px, x, y);
            if (c.r > 170 && c.r > c.b) ++fishPixels;
        }
    EXPECT_GT(fishPixels, 300) << "orange and yellow fish bodies";
}

}  // namespace
}  // namespace mz
