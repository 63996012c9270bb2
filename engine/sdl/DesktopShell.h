#pragma once
// The desktop window around the world: SDL2 video, one resizable window, an
// SDL_Renderer with vsync, and the frame loop that feeds SDL's events to the world.
//
// Each frame the world's render hook draws through the draw callback: the game's
// renderer plugs in there and gets the SDL_Renderer. Without one the frame is the
// plain background colour.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/sdl/PresentPacing.h"
#include "engine/sdl/SdlEventRouter.h"

struct SDL_Window;
struct SDL_Renderer;

namespace mz {

class World;

struct DesktopShellOptions {
    std::string title = "Marlop Zennik";
    // Window size in window coordinates: portrait, like a phone (9:16). Shrunk, keeping
    // the shape, when the screen is smaller.
    int width = 450;
    int height = 800;
};

// 8-bit sRGB.
struct ClearColor {
    std::uint8_t r, g, b;
};

class DesktopShell {
public:
    using DrawCallback = std::function<void(World&, SDL_Renderer*)>;

    // Deep sea blue.
    static constexpr ClearColor kBackground{8, 42, 82};

    DesktopShell() = default;
    ~DesktopShell();  // closes the window and shuts SDL down
    DesktopShell(const DesktopShell&) = delete;
    DesktopShell& operator=(const DesktopShell&) = delete;

    // A quick look at the environment before SDL is tried: a display server is named
    // (DISPLAY or WAYLAND_DISPLAY), or SDL_VIDEODRIVER picks a driver explicitly.
    static bool DisplayConfigured();

    // Starts SDL video and opens the window and its renderer. False with error() set.
    bool Open(const DesktopShellOptions& options = {});
    const std::string& error() const { return error_; }

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // The current size: known once open, read again every frame.
    const ScreenGeometry& geometry() const { return router_.geometry(); }

    // Draws the whole frame, clear and present included (the present waits for vsync).
    // Empty: clear to kBackground and present.
    void SetDrawCallback(DrawCallback draw) { draw_ = std::move(draw); }

    // Runs the world in the window until it is closed, `frames` frames have run, a stop
    // is requested (StopRequest: a signal) or the game quits the world; then quits the
    // world (its quit callbacks run) while the window still exists. While minimised no
    // frames run. Returns the frames stepped.
    int Run(World& world, std::optional<int> frames);
    // One pass of that loop, for callers that drive it themselves (the window tests):
    // the window system's events, then one frame of the world unless minimised
    // (`stepped` says which). False once the window was closed or the world quits; the
    // world is not quit here. `quitFollows`: the caller quits the world after this frame
    // (see World::Step).
    bool Frame(World& world, bool& stepped, bool quitFollows = false);

private:
    void Attach(World& world);
    void ReadGeometry();
    void RefreshGeometry(World& world);  // and the world's screen size
    void Render(World& world);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool sdlStarted_ = false;
    bool vsync_ = false;
    std::unique_ptr<PresentPacing> pacing_;  // made with the renderer
    std::string error_;
    DrawCallback draw_;
    SdlEventRouter router_;
    World* attached_ = nullptr;  // the world whose render hook and size this shell keeps
    std::uint64_t lastTicks_ = 0;
    bool closed_ = false;
};

}  // namespace mz
