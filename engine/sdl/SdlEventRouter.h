#pragma once
// Turns SDL events into the world's input and application events: the left mouse
// button and touch fingers become pointers (screen pixels, origin bottom-left, y up),
// Escape and Backspace the back key, focus changes ApplicationFocus, minimise and
// restore ApplicationPause. Needs no window, so it can be fed made-up events.

#include <SDL.h>

#include <optional>

#include "engine/sdl/PointerIds.h"

namespace mz {

class World;

// Window size in SDL window coordinates and in drawable pixels; they differ on
// high-density displays.
struct ScreenGeometry {
    int windowWidth = 1;
    int windowHeight = 1;
    int pixelWidth = 1;
    int pixelHeight = 1;
};

class SdlEventRouter {
public:
    void SetGeometry(const ScreenGeometry& geometry) { geometry_ = geometry; }
    const ScreenGeometry& geometry() const { return geometry_; }

    // Applies one event to the world. True when it asks the application to quit
    // (window closed, SDL_QUIT); the caller then ends the loop and quits the world.
    bool Route(const SDL_Event& event, World& world);

    // Minimised (or hidden): the application is paused and should not step frames.
    bool paused() const { return paused_; }

private:
    void RouteWindowEvent(const SDL_WindowEvent& event, World& world);
    void SetPaused(bool paused, World& world);
    void SetFocused(bool focused, World& world);

    ScreenGeometry geometry_;
    PointerIds pointers_;
    bool paused_ = false;
    std::optional<bool> focused_;
};

}  // namespace mz
