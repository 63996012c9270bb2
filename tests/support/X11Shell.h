#pragma once
// The desktop shell's window on a display of the test's own (Xvfb), SDL's video pointed at
// it and away from any Wayland session. Closed, and the display stopped, with the object.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/sdl/DesktopShell.h"
#include "tests/support/EnvOverride.h"
#include "tests/support/VirtualDisplay.h"

namespace mz::test {

class X11Shell {
public:
    // Starts a display with the Xvfb program `xvfb` and opens the shell's window on it; a
    // fatal failure when either does not start (the fixture stops on HasFatalFailure()).
    void Open(const std::string& xvfb) {
        x_.emplace(xvfb);
        ASSERT_FALSE(x_->display().empty()) << "Xvfb did not start";
        display_.emplace("DISPLAY", x_->display().c_str());
        driver_.emplace("SDL_VIDEODRIVER", "x11");
        wayland_.emplace("WAYLAND_DISPLAY", nullptr);
        shell_ = std::make_unique<DesktopShell>();
        ASSERT_TRUE(shell_->Open()) << shell_->error();
    }
    // Null until Open made it.
    DesktopShell* shell() const { return shell_.get(); }

private:
    // Destroyed in reverse: the window closes before the environment and the display go.
    std::optional<VirtualDisplay> x_;
    std::optional<EnvOverride> display_, driver_, wayland_;
    std::unique_ptr<DesktopShell> shell_;
};

}  // namespace mz::test
