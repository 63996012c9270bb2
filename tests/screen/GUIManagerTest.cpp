#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/World.h"
#include "screen/GUIManager.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

// A world with the given screen and a fresh screen model; the world's frame count is
// 0, so the model measures the screen on every read until a frame has passed.
struct Screen {
    std::unique_ptr<World> world;
    explicit Screen(int width, int height, float dpi = 0) {
        world = std::make_unique<World>(
            WorldOptions{.steppedClock = true, .screenWidth = width, .screenHeight = height, .screenDpi = dpi});
        GUIManager::Clear();
    }
};

struct CanvasCase {
    int width, height;
    float virtualWidth, virtualHeight;
};

std::ostream& operator<<(std::ostream& os, const CanvasCase& c) {
    return os << c.width << "x" << c.height;
}

class GUIManagerCanvas : public ::testing::TestWithParam<CanvasCase> {};

TEST_P(GUIManagerCanvas, VirtualCanvasHasTheScreensPortraitShapeAndCoversTheDesign) {
    const CanvasCase c = GetParam();
    Screen screen(c.width, c.height);
    GUIManager& model = *GUIManager::Instance();
    EXPECT_FLOAT_EQ(model.VirtualWidth(), c.virtualWidth);
    EXPECT_FLOAT_EQ(model.VirtualHeight(), c.virtualHeight);
    EXPECT_FLOAT_EQ(model.DesignWidth(), 1280);
    EXPECT_FLOAT_EQ(model.DesignHeight(), 2272);
    EXPECT_TRUE(model.IsMobile());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Screens, GUIManagerCanvas, ::testing::Values(
    CanvasCase{1080, 1920, 1280, 2272},         // 1.7778: inside the band, the design canvas
    CanvasCase{1920, 1080, 1280, 2272},         // landscape report: the same canvas
    CanvasCase{720, 1280, 1280, 2272},          // the desktop window
    CanvasCase{100, 177, 1280, 2272},           // exactly 1.77: not below the band
    CanvasCase{1000, 1779, 1280, 2272},         // 1.779: still inside the band
    CanvasCase{1000, 1769, 1284.3414f, 2272},   // just below the band: width grows
    CanvasCase{1440, 3120, 1280, 2773.3335f},   // tall phone, 2.1667
    CanvasCase{3120, 1440, 1280, 2773.3335f},   // the same, landscape
    CanvasCase{1280, 2279, 1280, 2279},         // just above the band: height grows
    CanvasCase{1536, 2048, 1704, 2272},         // tablet, 1.3333
    CanvasCase{1000, 1000, 2272, 2272},         // square
    CanvasCase{0, 0, 1280, 2272}                // nothing to measure: the design canvas
));
// clang-format on

TEST(GUIManager, VirtualCanvasKeepsTheScreenAspectOutsideTheBand) {
    for (const auto& [w, h] : {std::pair{1440, 3120}, {1536, 2048}, {1000, 1000}, {1000, 1769}, {1280, 2301}}) {
        Screen screen(w, h);
        GUIManager& model = *GUIManager::Instance();
        EXPECT_NEAR(model.VirtualWidth() / model.VirtualHeight(), static_cast<float>(w) / h, 1e-5f) << w << "x" << h;
    }
}

struct DeviceCase {
    float diagonalCm;  // 0: no dpi reported
    bool tablet, phone;
};

std::ostream& operator<<(std::ostream& os, const DeviceCase& c) {
    return os << c.diagonalCm << " cm";
}

class GUIManagerDevice : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(GUIManagerDevice, DeviceClassFollowsThePhysicalDiagonal) {
    const DeviceCase c = GetParam();
    // A 600 x 800 pixel screen has a diagonal of 1000 pixels.
    const float dpi = c.diagonalCm > 0 ? 1000.0f / c.diagonalCm * 2.54f : 0.0f;
    Screen screen(600, 800, dpi);
    GUIManager& model = *GUIManager::Instance();
    EXPECT_EQ(model.IsTablet(), c.tablet);
    EXPECT_EQ(model.IsCellphone(), c.phone);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Diagonals, GUIManagerDevice, ::testing::Values(
    DeviceCase{13.9f, false, true},
    DeviceCase{14.0f, false, false},
    DeviceCase{15.0f, false, false},
    DeviceCase{16.0f, false, false},
    DeviceCase{16.1f, true, false},
    DeviceCase{40.0f, true, false},
    DeviceCase{0.0f, false, false}
));
// clang-format on

TEST(GUIManager, ModelFollowsTheScreenUntilTheFirstFrameHasPassedThenStaysFixed) {
    Screen screen(1080, 1920);
    World& world = *screen.world;
    GUIManager& model = *GUIManager::Instance();
    EXPECT_FLOAT_EQ(model.VirtualHeight(), 2272);

    world.SetScreenSize(1440, 3120);  // before any frame
    EXPECT_FLOAT_EQ(model.VirtualHeight(), 2773.3335f);

    world.Step(test::kFrame);  // during the first frame: still provisional
    world.SetScreenSize(1536, 2048);
    EXPECT_FLOAT_EQ(model.VirtualWidth(), 1704);
    EXPECT_FLOAT_EQ(model.VirtualHeight(), 2272);

    world.Step(test::kFrame);
    world.SetScreenSize(1440, 3120);
    EXPECT_FLOAT_EQ(model.VirtualHeight(), 2773.3335f);  // the first read after frame 1 fixes it

    world.SetScreenSize(1536, 2048);
    world.Step(test::kFrame);
    EXPECT_FLOAT_EQ(model.VirtualHeight(), 2773.3335f);
    EXPECT_FLOAT_EQ(model.VirtualWidth(), 1280);
}

TEST(GUIManager, ClearMeasuresTheScreenAgain) {
    Screen screen(1080, 1920);
    screen.world->Step(test::kFrame);
    screen.world->Step(test::kFrame);
    EXPECT_FLOAT_EQ(GUIManager::Instance()->VirtualWidth(), 1280);
    screen.world->SetScreenSize(1000, 1000);
    EXPECT_FLOAT_EQ(GUIManager::Instance()->VirtualWidth(), 1280);
    GUIManager::Clear();
    EXPECT_FLOAT_EQ(GUIManager::Instance()->VirtualWidth(), 2272);
}

TEST(GUIManager, AspectRatioIsMeasuredOnEveryCall) {
    Screen screen(1080, 1920);
    screen.world->Step(test::kFrame);
    screen.world->Step(test::kFrame);
    EXPECT_FLOAT_EQ(GUIManager::AspectRatio(), 1920.0f / 1080.0f);
    screen.world->SetScreenSize(2048, 1536);
    EXPECT_FLOAT_EQ(GUIManager::AspectRatio(), 2048.0f / 1536.0f);
}

TEST(GUIManager, CursorChangeIsReportedOnceAndFallsBackToTheArrow) {
    Screen screen(720, 1280);
    GUIManager& model = *GUIManager::Instance();
    EXPECT_EQ(model.cursor(), GUIManager::CURSOR_ARROW);
    EXPECT_EQ(model.GetCursor(), GUIManager::CURSOR_NO_CHANGE);  // arrow asked, arrow shown

    model.SetHandCursor();
    EXPECT_EQ(model.cursor(), GUIManager::CURSOR_ARROW);  // the request waits for the frame's read
    EXPECT_EQ(model.GetCursor(), GUIManager::CURSOR_HAND);
    EXPECT_EQ(model.cursor(), GUIManager::CURSOR_HAND);

    model.SetHandCursor();  // asked again the next frame: no change to report
    EXPECT_EQ(model.GetCursor(), GUIManager::CURSOR_NO_CHANGE);

    // Nobody asks: back to the arrow.
    EXPECT_EQ(model.GetCursor(), GUIManager::CURSOR_ARROW);
    EXPECT_EQ(model.cursor(), GUIManager::CURSOR_ARROW);

    model.SetCursor(GUIManager::CURSOR_HAND);
    EXPECT_EQ(model.GetCursor(), GUIManager::CURSOR_HAND);
}

}  // namespace
}  // namespace mz
