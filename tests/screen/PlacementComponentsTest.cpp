// The placement components as scene data places them: each acts once, when it wakes,
// on the virtual canvas of the screen the world had then.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "foundation/EventManager.h"
#include "foundation/ObjectPositionEvent.h"
#include "foundation/WindowEvent.h"
#include "screen/GUIManager.h"
#include "screen/ScreenComponents.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

// Loads a small scene written as JSON and looks at where its objects ended up. The world is
// declared after the assets, so it is destroyed before them.
class PlacementTest : public ::testing::Test {
protected:
    test::TempAssets assets;
    std::unique_ptr<World> world;

    // Scene data names components by type, so both sets of types must be registered before a test
    // calls Load.
    void SetUp() override {
        RegisterRenderComponents(ComponentRegistry::Global());
        RegisterScreenComponents(ComponentRegistry::Global());
    }
    // The world is null here when a test has already quit and reset it itself.
    void TearDown() override {
        if (world) world->Quit();
    }
    // A world of the given screen with one scene of `objects`.
    void Load(int width, int height, const std::string& objects) {
        // The new world is built before the assignment destroys the old one. A test that loads
        // several times therefore quits and resets its world between loads, so that two never live
        // at once.
        world =
            std::make_unique<World>(WorldOptions{.steppedClock = true, .screenWidth = width, .screenHeight = height});
        // This has to stand between creating the world and loading the scene: components read the
        // canvas as they wake during the load, and must get this screen's.
        GUIManager::Clear();
        assets.Write("scenes/t.json", "{\"objects\": [" + objects + "]}");
        ASSERT_TRUE(world->LoadScene("t")) << world->lastError();
    }
    // The object must exist, since the result of Find is used without a check.
    Vector3 At(const char* name) { return world->Find(name)->transform().localPosition(); }
};

TEST_F(PlacementTest, AnchoredObjectsMoveToTheirAnchorOnceAndKeepTheirZ) {
    // An anchor may be given by name or by number. Here 2 lands on the top right corner, (1280,
    // 0), and 11 leaves x and y as they were.
    Load(1440, 3120, R"(
      {"name": "bar", "position": [5, 5, -40], "components": [{"type": "GUIPosition", "position": "BottomHalf"}]},
      {"name": "side", "position": [5, 5, -7], "components": [{"type": "SidePositionScript", "position": 2}]},
      {"name": "free", "position": [5, 6, -1], "components": [{"type": "GUIPosition", "position": 11}]},
      {"name": "windows", "position": [5, 5, -200], "components": [{"type": "GUIWindowContainer"}]})");
    // No frame has been stepped yet, so these positions were already set by the load.
    EXPECT_EQ(At("bar"), Vector3(640, -2773.3335f, -40));
    EXPECT_EQ(At("side"), Vector3(1280, 0, -7));
    EXPECT_EQ(At("free"), Vector3(5, 6, -1));
    EXPECT_EQ(At("windows"), Vector3(0, -251, -200));

    // The screen changing later moves nothing that was placed.
    world->SetScreenSize(1536, 2048);
    world->Step(test::kFrame);
    world->Step(test::kFrame);
    // Placed anew on the 1704 x 2272 canvas of the new screen, the bar would be at (852, -2272).
    EXPECT_EQ(At("bar"), Vector3(640, -2773.3335f, -40));
}

TEST_F(PlacementTest, CanvasCameraAndStretchedBackgroundFollowTheCanvas) {
    Load(1536, 2048, R"(
      {"name": "cam", "components": [{"type": "Camera"}, {"type": "AspectRatio"}]},
      {"name": "bg", "components": [{"type": "StretchToWidth"}]})");
    // The orthographic size is half the visible height: 2272 / 2 = 1136.
    EXPECT_FLOAT_EQ(world->Find("cam")->GetComponent<Camera>()->orthographicSize, 1136);
    // The canvas is 1704 / 1280 = 1.33125 times the design width, and a further 5 percent gives
    // about 1.398.
    EXPECT_FLOAT_EQ(world->Find("bg")->transform().localScale().x, 1704.0f / 1280 * 1.05f);
    EXPECT_FLOAT_EQ(world->Find("bg")->transform().localScale().z, 1704.0f / 1280 * 1.05f);
}

TEST_F(PlacementTest, SquarishScreensScaleTheMiddleBackgroundLayerOnly) {
    struct Case {
        int w, h;
        // The formula comes down to 1.33 times height over width: 1000 x 1300 gives 1.33 x 1.3 =
        // 1.729, and a square gives 1.33.
        float scale;
    };
    // Squarer than 1.33 scales by 2272 x 1.33 / virtual width; 3:4 (1.3333) and taller do not.
    for (const Case c : {Case{1000, 1300, 2272 * 1.33f / (2272 / 1.3f)}, Case{1000, 1000, 1.33f},
                         Case{1536, 2048, 1.0f}, Case{1080, 1920, 1.0f}}) {
        // Only "mid" is named by the script; its sibling "back" is there to show that other
        // children keep scale 1.
        Load(c.w, c.h, R"(
          {"name": "menuBg", "components": [{"type": "MenuBackgroundsScript", "midCont": "mid"}],
           "children": [{"name": "mid"}, {"name": "back"}]})");
        world->Step(test::kFrame);  // the script acts on Start
        EXPECT_FLOAT_EQ(world->Find("menuBg/mid")->transform().localScale().y, c.scale) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(world->Find("menuBg/back")->transform().localScale().y, 1.0f);
        // The verb it knows changes nothing.
        EventManager::Instance()->TriggerEvent(WindowEvent("menuBg", "ChangeBackground"));
        EXPECT_FLOAT_EQ(world->Find("menuBg/mid")->transform().localScale().y, c.scale);
        world->Quit();
        world.reset();
    }
}

TEST_F(PlacementTest, PositionAnswererRepliesOnlyToItsOwnName) {
    Load(720, 1280, R"(
      {"name": "root", "position": [100, -50, 0], "components": [{"type": "ObjectPositionScript",
        "objectName": "CoinsTarget"}], "children": [{"name": "child", "position": [1, 2, 3]}]})");
    world->Step(test::kFrame);
    // Empty until a reply comes, so silence can't be confused with a reply of (0, 0, 0).
    std::optional<Vector3> answer;
    EventManager::Instance()->TriggerEvent(ObjectPositionEvent("GemsTarget", [&](const Vector3& p) { answer = p; }));
    EXPECT_FALSE(answer.has_value());
    // The reply arrives inside TriggerEvent, so it can be read without stepping a frame. The
    // child's different position shows that the answer is the root's own.
    EventManager::Instance()->TriggerEvent(ObjectPositionEvent("CoinsTarget", [&](const Vector3& p) { answer = p; }));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, Vector3(100, -50, 0));
}

}  // namespace
}  // namespace mz
