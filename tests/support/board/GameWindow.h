#pragma once
// A real window for the window tests: a display of its own (Xvfb), the desktop shell's
// window on it with the game's world drawn every frame, and clicks through the window
// system (xdotool). Skips when Xvfb or xdotool is missing.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Math.h"
#include "engine/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/sdl/DesktopShell.h"
#include "tests/support/VirtualDisplay.h"
#include "tests/support/X11Shell.h"
#include "tests/support/board/BoardSandbox.h"
#include "tests/support/board/X11Window.h"

namespace mz::test {

class GameWindowTest : public ::testing::Test {
protected:
    // Derived fixtures call this first and stop when it skipped or failed.
    void SetUp() override {
        const std::string xvfb = FindProgram("Xvfb");
        xdotool_ = FindProgram("xdotool");
        if (xvfb.empty() || xdotool_.empty())
            GTEST_SKIP() << "needs Xvfb and xdotool (Debian packages xvfb and xdotool, see scripts/install-deps.sh)";
        x11_.Open(xvfb);
        if (HasFatalFailure()) return;
        const ScreenGeometry g = x11_.shell()->geometry();
        sandbox_ =
            std::make_unique<BoardSandbox>(WorldOptions{.screenWidth = g.pixelWidth, .screenHeight = g.pixelHeight});
        backend_ = std::make_unique<SdlRenderBackend>(x11_.shell()->renderer());
        backend_->SetKeepFrames(true);
        render_ = std::make_unique<RenderSystem>(backend_.get());
        RenderSystem::SetActive(render_.get());  // the menu backdrop's snapshot
        x11_.shell()->SetDrawCallback([this](World& w, SDL_Renderer*) { render_->Render(w); });
    }
    void TearDown() override { RenderSystem::SetActive(nullptr); }
    // Whether SetUp got as far as an open window.
    bool Opened() const { return sandbox_ != nullptr; }

    World& world() { return sandbox_->world(); }
    BoardSandbox& sandbox() { return *sandbox_; }

    void Frames(int n) {
        bool stepped = false;
        for (int i = 0; i < n; ++i) ASSERT_TRUE(x11_.shell()->Frame(world(), stepped));
    }
    // Frames until `until` holds, for at most `maxFrames`; false if it never did.
    bool PumpFrames(const std::function<bool()>& until, int maxFrames) {
        bool stepped = false;
        for (int i = 0; i < maxFrames && !until(); ++i)
            if (!x11_.shell()->Frame(world(), stepped)) return false;
        return until();
    }
    // The same for at most `seconds` of frames at the display's 60 a second.
    bool Pump(const std::function<bool()>& until, double seconds) {
        return PumpFrames(until, static_cast<int>(seconds * 60));
    }
    void Settle(double seconds) {
        Pump([] { return false; }, seconds);
    }

    // A click at a screen pixel of the world (origin bottom left), through the X server.
    void ClickPixel(const Vector2& pixel) {
        const ScreenGeometry now = x11_.shell()->geometry();
        const int wx = static_cast<int>(pixel.x * now.windowWidth / now.pixelWidth);
        const int wy = static_cast<int>((now.pixelHeight - pixel.y) * now.windowHeight / now.pixelHeight);
        const std::uint64_t window = X11WindowId(x11_.shell()->window());
        ASSERT_NE(window, 0u);
        const std::string click = xdotool_ + " mousemove --sync --window " + std::to_string(window) + " " +
                                  std::to_string(wx) + " " + std::to_string(wy) + " click 1";
        ASSERT_EQ(std::system(click.c_str()), 0) << click;
    }

    IgnoreLeaks ignoreLeaks_;  // first in, last out
    std::string xdotool_;
    X11Shell x11_;
    std::unique_ptr<BoardSandbox> sandbox_;
    std::unique_ptr<SdlRenderBackend> backend_;
    std::unique_ptr<RenderSystem> render_;
};

}  // namespace mz::test
