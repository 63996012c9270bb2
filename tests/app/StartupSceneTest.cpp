// The packaged start scene, loaded the way main loads it: start-up runs to the menu.

#include <gtest/gtest.h>

#include "app/GameComponents.h"
#include "data/DataComponents.h"
#include "data/GameManager.h"
#include "data/InitScript.h"
#include "engine/ComponentRegistry.h"
#include "engine/FrameLoop.h"
#include "engine/World.h"
#include "engine/render/Texture.h"
#include "engine/toolkit/SpriteCollection.h"
#include "tests/support/FakeServices.h"

namespace mz {
namespace {

// Steps the world from the packaged start scene until the start-up object is done and the menu is
// there, then checks what must be left behind: a stored profile, and neither splash object nor
// cached splash atlas.
TEST(StartupScene, RunsHeadlessFromTheStartSceneToTheMenu) {
    test::StoreSandbox store;  // a first run: nothing stored yet
    // The game manager's state outlives a World, so it is reset before the run and again after it;
    // otherwise one test's profile would reach the next.
    GameManager::ResetForTesting();
    World world{WorldOptions{.steppedClock = true}};
    RegisterGameComponents(ComponentRegistry::Global());
    ASSERT_TRUE(world.LoadScene("startup", LoadSceneMode::Single)) << world.lastError();
    ASSERT_NE(world.activeScene(), nullptr);
    EXPECT_EQ(world.activeScene()->name(), "startup");
    EXPECT_EQ(world.sceneCount(), 1) << "single mode replaces the default scene";
    // Kept until the end, where a second load giving a different pointer shows that the cache
    // dropped this entry.
    const auto splashAtlas = SpriteCollection::Load("splash");  // the splash sprite's, cached
    ASSERT_NE(splashAtlas, nullptr);
    // Start-up decodes only what it shows: an atlas of little more than the logo's pixels.
    const SpriteDefinition* logo = splashAtlas->Get(splashAtlas->FindSpriteId("logo"));
    ASSERT_NE(logo, nullptr);
    const float logoPixels = logo->atlasRect.width * logo->atlasRect.height;
    // With a logo of 100,000 pixels, the whole atlas must stay under 125,000.
    const float atlasPixels = static_cast<float>(splashAtlas->texture()->width() * splashAtlas->texture()->height());
    EXPECT_LT(atlasPixels, 1.25f * logoPixels) << "the splash atlas holds more than the logo";

    // Goes on while either condition is still open, for at most 60 steps (one second of game
    // time), so a start-up that sticks fails the checks below instead of hanging.
    for (int i = 0; i < 60 && (InitScript::INITIALIZING || !world.GetScene("menu")); ++i) world.Step(1.0f / 60.0f);
    EXPECT_NE(world.GetScene("menu"), nullptr) << "the menu scene is loaded additively";
    EXPECT_FALSE(InitScript::INITIALIZING) << "the start-up object removed itself";
    EXPECT_EQ(world.Find("InitScript"), nullptr);
    EXPECT_EQ(world.Find("Splash"), nullptr) << "the splash goes with the start-up object";
    EXPECT_NE(SpriteCollection::Load("splash"), splashAtlas) << "its atlas was let go: a new load reads it again";
    EXPECT_TRUE(store.store().HasKey("gameData") || store.saves() > 0) << "the first-run profile is stored";
    world.Quit();
    GameManager::ResetForTesting();
}

TEST(StartupScene, HeadlessLoopRunsTheAskedFrames) {
    test::StoreSandbox store;
    World world{WorldOptions{.steppedClock = true}};
    RegisterGameComponents(ComponentRegistry::Global());
    ASSERT_TRUE(world.LoadScene("startup", LoadSceneMode::Single)) << world.lastError();
    // The loop returns the number of frames it ran and leaves the world quitting, so no Quit call
    // follows here.
    EXPECT_EQ(FrameLoop::RunHeadless(world, 3), 3);
    EXPECT_TRUE(world.isQuitting());
    GameManager::ResetForTesting();
}

}  // namespace
}  // namespace mz
