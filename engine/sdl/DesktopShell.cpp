#include "engine/sdl/DesktopShell.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "engine/StopRequest.h"
#include "engine/World.h"

namespace mz {
namespace {

bool EnvSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// The refresh period when the display does not say. Seconds.
constexpr double kFallbackFrameSeconds = 1.0 / 60.0;

}  // namespace

DesktopShell::~DesktopShell() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_Quit();
}

bool DesktopShell::DisplayConfigured() {
    return EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY") || EnvSet("SDL_VIDEODRIVER");
}

bool DesktopShell::Open(const DesktopShellOptions& options) {
    // Only the display servers the environment names: left to itself SDL falls back
    // to its off-screen driver and "opens" a window nobody can see.
    if (!EnvSet("SDL_VIDEODRIVER")) {
        std::string drivers;
        if (EnvSet("DISPLAY")) drivers = "x11";
        if (EnvSet("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
        if (!drivers.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = SDL_GetError();
        return false;
    }
    sdlStarted_ = true;

    // Keep the phone shape on screens too small for the default size.
    int width = options.width, height = options.height;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        const double scale = std::min({1.0, 0.9 * usable.w / width, 0.9 * usable.h / height});
        width = std::max(1, static_cast<int>(width * scale));
        height = std::max(1, static_cast<int>(height * scale));
    }
    // Made hidden and shown once its renderer is there: making an accelerated renderer may
    // make the window again, and a shown window was hidden and shown on the way, which the
    // game took for the player putting it away (a pause, and a save) at every start.
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window_) {
        error_ = SDL_GetError();
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
        Log::Warning(std::string("no accelerated renderer (") + SDL_GetError() + "), drawing in software");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    }
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) {
        error_ = SDL_GetError();
        return false;
    }
    SDL_ShowWindow(window_);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0) info.name = "?";
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    double refresh = kFallbackFrameSeconds;
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        refresh = 1.0 / mode.refresh_rate;
    pacing_ = std::make_unique<PresentPacing>(vsync_, refresh);
    ReadGeometry();
    const ScreenGeometry& g = router_.geometry();
    Log::Debug(std::string("video: ") + SDL_GetCurrentVideoDriver() + ", renderer: " + info.name +
               (vsync_ ? " with vsync" : " without vsync") + ", window " + std::to_string(g.windowWidth) + "x" +
               std::to_string(g.windowHeight) + ", " + std::to_string(g.pixelWidth) + "x" +
               std::to_string(g.pixelHeight) + " pixels");
    return true;
}

void DesktopShell::ReadGeometry() {
    ScreenGeometry g;
    SDL_GetWindowSize(window_, &g.windowWidth, &g.windowHeight);
    if (SDL_GetRendererOutputSize(renderer_, &g.pixelWidth, &g.pixelHeight) != 0) {
        g.pixelWidth = g.windowWidth;
        g.pixelHeight = g.windowHeight;
    }
    // A window has at least one pixel; the router divides by these.
    g.windowWidth = std::max(1, g.windowWidth);
    g.windowHeight = std::max(1, g.windowHeight);
    g.pixelWidth = std::max(1, g.pixelWidth);
    g.pixelHeight = std::max(1, g.pixelHeight);
    router_.SetGeometry(g);
}

void DesktopShell::RefreshGeometry(World& world) {
    ReadGeometry();
    const ScreenGeometry& g = router_.geometry();
    if (world.screenWidth() != g.pixelWidth || world.screenHeight() != g.pixelHeight)
        world.SetScreenSize(g.pixelWidth, g.pixelHeight);
    float ddpi = 0;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0) world.SetScreenDpi(ddpi);
}

void DesktopShell::Render(World& world) {
    if (draw_) {
        draw_(world, renderer_);
        return;
    }
    SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);  // waits for the display's refresh with vsync
}

void DesktopShell::Attach(World& world) {
    if (attached_ == &world) return;
    attached_ = &world;
    world.SetRenderHook([this](World& w) { Render(w); });
    RefreshGeometry(world);
    lastTicks_ = SDL_GetPerformanceCounter();
}

bool DesktopShell::Frame(World& world, bool& stepped, bool quitFollows) {
    stepped = false;
    Attach(world);
    // A stop signal (SIGTERM, SIGINT) ends the run like closing the window.
    if (closed_ || world.isQuitting() || StopRequest::Requested()) return false;
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    SDL_Event event;
    const bool wasPaused = router_.paused();
    // Paused (minimised): no frames; sleep until the window system has news.
    if (wasPaused && SDL_WaitEventTimeout(&event, 250)) {
        RefreshGeometry(world);
        closed_ = router_.Route(event, world) || closed_;
    }
    while (!closed_ && SDL_PollEvent(&event)) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) RefreshGeometry(world);
        closed_ = router_.Route(event, world);
    }
    if (closed_) return false;
    // Minimised: no frame, but the polled layers (notifications come due) still run.
    if (router_.paused()) {
        FrameLoop::Poll();
        return true;
    }

    const Uint64 now = SDL_GetPerformanceCounter();
    // The time spent paused is not game time.
    const float frameSeconds =
        wasPaused ? FrameLoop::kFixedFrameSeconds : FrameLoop::ClampFrameSeconds((now - lastTicks_) / ticksPerSecond);
    const Uint64 previousTicks = lastTicks_;
    lastTicks_ = now;
    RefreshGeometry(world);
    // Polled platform layers (HTTP) first: what arrived since the last frame is seen by
    // this frame's update phase.
    FrameLoop::Poll();
    world.Step(world.FrameTimeFor(frameSeconds), quitFollows);  // fixed while capturing
    stepped = true;

    // Frames that come faster than the display refreshes: presenting does not wait, so
    // the loop waits itself.
    if (!pacing_) return !world.isQuitting();
    const bool wasPacing = pacing_->pacing();
    pacing_->EndFrame(wasPaused ? 0.0 : static_cast<double>(now - previousTicks) / ticksPerSecond);
    if (pacing_->pacing() && !wasPacing && vsync_)
        Log::Debug("presenting does not wait for the display's refresh: frames paced to " +
                   std::to_string(static_cast<int>(1.0 / pacing_->refreshSeconds() + 0.5)) + " a second");
    return !world.isQuitting();
}

int DesktopShell::Run(World& world, std::optional<int> frames) {
    int ran = 0;
    while (!frames || ran < *frames) {
        bool stepped = false;
        const bool running = Frame(world, stepped, frames && ran + 1 == *frames);
        ran += stepped;  // also the frame in which the game quit
        if (!running) break;
    }
    // Quit callbacks run while the window and renderer still exist; nothing is drawn after.
    world.Quit();
    world.SetRenderHook(nullptr);
    attached_ = nullptr;
    return ran;
}

}  // namespace mz
