// What the shell decides without opening a window.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/sdl/DesktopShell.h"
#include "tests/support/EnvOverride.h"

namespace mz {
namespace {

// Feeds a table of environment settings to the shell's display check, one row per test run, and
// compares the answer with the row's last field. The rows show that a single non-empty variable
// among the three is enough for a yes.
struct DisplayCase {
    const char* display;
    const char* wayland;
    const char* driver;  // SDL_VIDEODRIVER
    bool expected;
};

class DisplayCheck : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayCheck, NeedsADisplayServerOrAnExplicitVideoDriver) {
    const DisplayCase& c = GetParam();
    // Named locals keep each override alive until the body ends; as unnamed temporaries they would
    // be gone before the check on the last line reads the environment.
    test::EnvOverride display("DISPLAY", c.display);
    test::EnvOverride wayland("WAYLAND_DISPLAY", c.wayland);
    test::EnvOverride driver("SDL_VIDEODRIVER", c.driver);
    EXPECT_EQ(DesktopShell::DisplayConfigured(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, DisplayCheck,
                         ::testing::Values(DisplayCase{nullptr, nullptr, nullptr, false},
                                           DisplayCase{"", "", "", false},  // set but empty is not set
                                           DisplayCase{":0", nullptr, nullptr, true},
                                           DisplayCase{nullptr, "wayland-0", nullptr, true},
                                           DisplayCase{nullptr, nullptr, "dummy", true},
                                           DisplayCase{":1", "wayland-1", nullptr, true}));

}  // namespace
}  // namespace mz
