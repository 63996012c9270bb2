// The packaged start scene, loaded the way main loads it.

#include <gtest/gtest.h>

#include "engine/ComponentRegistry.h"
#include "engine/World.h"
#include "engine/sdl/FrameLoop.h"

namespace mz {
namespace {

TEST(StartupScene, LoadsAloneAndRunsHeadless) {
    World world{WorldOptions{.steppedClock = true}};
    RegisterEngineComponents(ComponentRegistry::Global());
    ASSERT_TRUE(world.LoadScene("startup", LoadSceneMode::Single)) << world.lastError();
    ASSERT_NE(world.activeScene(), nullptr);
    EXPECT_EQ(world.activeScene()->name(), "startup");
    EXPECT_EQ(world.sceneCount(), 1) << "single mode replaces the default scene";
    EXPECT_EQ(FrameLoop::RunHeadless(world, 3), 3);
}

}  // namespace
}  // namespace mz
