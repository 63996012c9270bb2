// The installation check on the packaged assets, both ways main runs it: on the caller's
// thread for a headless run, which decodes no picture, and on a thread of its own while a
// window opens, which decodes the start scene's atlas ahead for the first frame (and only
// that one: the menu's atlases wait till the menu draws them).

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/GameComponents.h"
#include "data/StartupCheck.h"
#include "engine/ComponentRegistry.h"
#include "engine/World.h"
#include "engine/render/Texture.h"
#include "engine/toolkit/SpriteCollection.h"
#include "tests/support/FakeServices.h"

namespace mz {
namespace {

TEST(StartupCheck, ReadsTheScenesAtlasesAndDecodesOnlyTheStartScenesForAWindow) {
    RegisterGameComponents(ComponentRegistry::Global());
    for (const bool window : {false, true}) {
        SCOPED_TRACE(window ? "a window run" : "a headless run");
        test::StoreSandbox store;
        SpriteCollection::ClearCache();
        Texture::ClearCache();
        World world{WorldOptions{.steppedClock = true}};
        const std::optional<std::string> fault =
            window ? StartupCheck::Start(world, "startup").Finish() : StartupCheck::Run(world, "startup");
        ASSERT_FALSE(fault) << *fault;
        EXPECT_TRUE(world.RootObjects().empty()) << "the check makes no object";
        // Read by the check: a load now finds them in the cache.
        const auto splash = SpriteCollection::Load("splash");
        const auto ui = SpriteCollection::Load("ui");
        ASSERT_TRUE(splash && splash->texture() && ui && ui->texture());
        EXPECT_EQ(splash->texture()->decoded(), window);
        EXPECT_FALSE(ui->texture()->decoded());
        world.Quit();
    }
}

}  // namespace
}  // namespace mz
