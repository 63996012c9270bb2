// The shell's window on SDL's off-screen driver and on a display of the test's own: it is
// shown once it can be drawn in, and never hidden on the way, so the game hears of no
// pause (nor saves for one) when it starts. Skipped on the display, saying why, only when
// Xvfb is missing.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/World.h"
#include "engine/sdl/DesktopShell.h"
#include "tests/support/EnvOverride.h"
#include "tests/support/X11Shell.h"

namespace mz {
namespace {

class PauseCounter : public Component {
public:
    int pauses = 0;
    int resumes = 0;

protected:
    void OnApplicationPause(bool paused) override { ++(paused ? pauses : resumes); }
};

// A few frames of a world on the shell's window: what the game heard of pauses.
void ExpectNoPauseAtStart(DesktopShell& shell) {
    EXPECT_NE(SDL_GetWindowFlags(shell.window()) & SDL_WINDOW_SHOWN, 0u);
    World world{WorldOptions{.steppedClock = true}};
    PauseCounter* counter = world.CreateObject("counter")->AddComponent<PauseCounter>();
    for (int i = 0; i < 5; ++i) {
        bool stepped = false;
        ASSERT_TRUE(shell.Frame(world, stepped));
        // A display delivers the window's news when it gets to it.
        SDL_Delay(20);
    }
    EXPECT_EQ(counter->pauses, 0);
    EXPECT_EQ(counter->resumes, 0);
    world.Quit();
}

TEST(ShellWindow, OpensShownWithoutAPauseOnTheOffScreenDriver) {
    const test::EnvOverride driver("SDL_VIDEODRIVER", "dummy");
    DesktopShell shell;
    ASSERT_TRUE(shell.Open()) << shell.error();
    ExpectNoPauseAtStart(shell);
}

TEST(ShellWindow, OpensShownWithoutAPauseOnADisplay) {
    const std::string xvfb = test::FindProgram("Xvfb");
    if (xvfb.empty()) GTEST_SKIP() << "needs Xvfb (Debian package xvfb, see scripts/install-deps.sh)";
    [[maybe_unused]] const test::IgnoreLeaks x11Libraries;
    test::X11Shell x11;
    x11.Open(xvfb);
    if (::testing::Test::HasFatalFailure()) return;
    ExpectNoPauseAtStart(*x11.shell());
}

}  // namespace
}  // namespace mz
