// What the shell decides without opening a window.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/sdl/DesktopShell.h"

namespace mz {
namespace {

// Sets or unsets one environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string at once, because the setenv or unsetenv below may invalidate the
        // pointer that getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // An empty old_ means the variable was not set, which differs from set to an empty text, so it
    // is unset again rather than set to "".
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_.c_str(), old_->c_str(), 1);
        else
            ::unsetenv(name_.c_str());
    }
    // A copy would restore the old value a second time, possibly in the middle of another test.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

struct DisplayCase {
    // nullptr means unset, as in ScopedEnv.
    const char* display;
    const char* wayland;
    const char* driver;  // SDL_VIDEODRIVER
    bool expected;
};

class DisplayCheck : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayCheck, NeedsADisplayServerOrAnExplicitVideoDriver) {
    const DisplayCase& c = GetParam();
    // All three variables are fixed in each case, so the display of the machine running the tests
    // cannot affect the result.
    ScopedEnv display("DISPLAY", c.display);
    ScopedEnv wayland("WAYLAND_DISPLAY", c.wayland);
    ScopedEnv driver("SDL_VIDEODRIVER", c.driver);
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
