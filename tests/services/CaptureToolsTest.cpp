// The developer capture tools: picture sizes, file numbering, pictures actually written.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "services/CaptureMovie.h"
#include "services/CaptureSize.h"
#include "services/Framerate.h"
#include "services/MultipleScreenshots.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

struct SizeCase {
    int w, h, expectW, expectH;
};

// A portrait screen within 5 % of a known shape gets that shape's large size. For 3:4 the band
// runs from about 0.713 to 0.788, so 1000 by 1300 fits, while 1000 by 1450 falls between it and
// 9:16, whose band ends near 0.591. A 0 by 0 screen has no aspect and must give the fallback as
// well.
TEST(CaptureSize, FollowsTheScreensAspect) {
    const SizeCase cases[] = {
        {1536, 2048, 3072, 4096},                            // 3:4
        {1080, 1920, 2160, 3840},                            // 9:16
        {1920, 1080, 1920, 1080},                            // landscape: the fallback
        {720, 1280, 2160, 3840},  {1000, 1300, 3072, 4096},  // 0.769: within 5 % of 3:4
        {1000, 1450, 1920, 1080},                            // 0.690: outside both
        {0, 0, 1920, 1080},
    };
    for (const SizeCase& c : cases) {
        const CaptureSize s = CaptureSize::ForScreen(c.w, c.h);
        EXPECT_EQ(s.width, c.expectW) << c.w << "x" << c.h;
        EXPECT_EQ(s.height, c.expectH) << c.w << "x" << c.h;
    }
}

// The backend is declared before the system because the system's initialiser takes a raw pointer
// to it. Members die in reverse order, so the system goes first, and TearDown has by then cleared
// the active pointer to it.
class CaptureTools : public test::WorldFixture {
protected:
    test::TempDir dir;
    std::unique_ptr<SdlRenderBackend> backend = SdlRenderBackend::CreateOffscreen(64, 64);
    RenderSystem system{backend.get()};

    void SetUp() override {
        RenderSystem::SetActive(&system);
        world.SetScreenSize(1080, 1920);
        GameObject* cam = world.CreateObject("camera");
        cam->transform().SetLocalPosition({0, 0, -10});
        auto* c = cam->AddComponent<Camera>();
        // The alpha is half on purpose: a picture with full alpha then proves that the capture
        // forced it.
        c->backgroundColor = {1, 0, 0, 0.5f};
    }
    void TearDown() override { RenderSystem::SetActive(nullptr); }

    // The temporary stream closes at the end of the statement, so the file exists on return. Its
    // content is no picture; the numbering test needs names alone.
    void Touch(const std::string& name) { std::ofstream(dir.Path() / name) << "x"; }
};

TEST_F(CaptureTools, ScreenshotTakesTheNextFreeIndexWithThreeDigits) {
    auto* shots = world.CreateObject("shots")->AddComponent<MultipleScreenshots>();
    shots->basePath = dir.Path().string() + "/";
    for (int i = 0; i < 5; ++i) Touch("screenshot_00" + std::to_string(i) + ".png");
    EXPECT_EQ(shots->NextFreeIndex(), 5);
    // Width and height differ, so swapping them would show in the checks below.
    ASSERT_TRUE(shots->makeScreenshot(32, 48, shots->NextFreeIndex()));
    SDL_Surface* png = IMG_Load((dir.Path() / "screenshot_005.png").c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 32);
    EXPECT_EQ(png->h, 48);
    // RGBA32 fixes the byte order as red, green, blue, alpha, whatever format the PNG was loaded
    // in, so p[0] is red and p[3] is alpha.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* p = static_cast<const std::uint8_t*>(rgba->pixels);
    EXPECT_EQ(p[0], 255) << "the camera's red background";
    EXPECT_EQ(p[3], 255) << "alpha forced to 1";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
}

TEST_F(CaptureTools, ScreenshotWithoutACameraWritesNothing) {
    world.DestroyImmediate(world.Find("camera"));
    auto* shots = world.CreateObject("shots")->AddComponent<MultipleScreenshots>();
    shots->basePath = dir.Path().string() + "/";
    EXPECT_FALSE(shots->makeScreenshot(8, 8, 0));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "screenshot_000.png"));
}

TEST_F(CaptureTools, MovieFixesTheClockAndNumbersItsFramesFromOne) {
    auto* movie = world.CreateObject("movie")->AddComponent<CaptureMovie>();
    movie->path = dir.Path().string();
    // This frame must come before the small size is set, because starting up writes the size taken
    // from the screen.
    Step();  // Start: the size follows the 9:16 screen
    EXPECT_EQ(movie->resWidth, 2160);
    movie->resWidth = 40;  // keep the test small
    movie->resHeight = 60;
    movie->isEnabled = true;
    Step();
    EXPECT_EQ(world.captureFramerate(), 30);
    // Half a second of real time still counts as one thirtieth, so slow captures don't speed up
    // the movie.
    EXPECT_EQ(world.FrameTimeFor(0.5f), 1.0f / 30.0f);
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "scene1" / "scene1_00001.png"));
    Step();
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "scene1" / "scene1_00002.png"));
    // The index names the next frame to write: after 1 and 2 it stands at 3.
    EXPECT_EQ(movie->index, 3);
}

TEST_F(CaptureTools, FramerateAveragesOverItsInterval) {
    auto* meter = world.CreateObject("fps")->AddComponent<Framerate>();
    // FPS is static; the planted 60 differs from the true 64, so an early write would be noticed.
    Framerate::FPS = 60;
    const int framesPerInterval = static_cast<int>(0.5f / test::kFrame);  // 32 frames of 1/64 s
    Step(framesPerInterval - 1);                                          // its first frame starts it and counts
    EXPECT_EQ(Framerate::FPS, 60.0f) << "no measurement before the interval is over";
    Step();
    EXPECT_FLOAT_EQ(Framerate::FPS, 64.0f);
    EXPECT_TRUE(Framerate::IsHigh());
    world.SetTimeScale(0.5f);
    // At half speed a frame adds 1/128 s of scaled time, so the half-second interval takes 64
    // frames instead of 32.
    Step(framesPerInterval * 2);
    EXPECT_FLOAT_EQ(Framerate::FPS, 64.0f) << "time-scale aware: 0.5 / (1/128)";
    (void)meter;
}

}  // namespace
}  // namespace mz
