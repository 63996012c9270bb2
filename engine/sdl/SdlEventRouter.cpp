/*
 * Each SDL event goes through Route, which queues pointer and key changes on the world's input, or
 * passes window changes on as pause and focus calls. Positions are scaled with the stored
 * geometry, so that has to be current before an event is routed. The pointer ids, the pause state
 * and the focus state carry over from one event to the next, so events must arrive in the order
 * they happened.
 */
#include "engine/sdl/SdlEventRouter.h"

#include "engine/World.h"

namespace mz {
namespace {

// Goes by keycode, so the keyboard layout decides which physical key counts. Keypad digits have
// keycodes of their own and give none here, while both Enter keys give Return.
std::optional<KeyCode> MapKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_F5:
            return KeyCode::F5;
        case SDLK_F12:
            return KeyCode::F12;
        case SDLK_1:
            return KeyCode::Alpha1;
        case SDLK_2:
            return KeyCode::Alpha2;
        case SDLK_3:
            return KeyCode::Alpha3;
        case SDLK_4:
            return KeyCode::Alpha4;
        default:
            return std::nullopt;
    }
}

// Mouse coordinates are window coordinates from the top-left.
Vector2 MousePosition(const ScreenGeometry& g, int x, int y) {
    // The window sizes must not be zero. With a 450x800 window of 900x1600 pixels both scales are
    // 2, and the mouse at (100, 200) becomes (200, 1200).
    const float sx = static_cast<float>(g.pixelWidth) / static_cast<float>(g.windowWidth);
    const float sy = static_cast<float>(g.pixelHeight) / static_cast<float>(g.windowHeight);
    return {static_cast<float>(x) * sx, static_cast<float>(g.pixelHeight) - static_cast<float>(y) * sy};
}

// Finger coordinates are 0..1 across the window from the top-left.
Vector2 FingerPosition(const ScreenGeometry& g, float x, float y) {
    // Already a fraction of the window, so only the pixel size matters: (0.25, 0.25) on 900x1600
    // pixels becomes (225, 1200).
    return {x * static_cast<float>(g.pixelWidth), (1.0f - y) * static_cast<float>(g.pixelHeight)};
}

}  // namespace

bool SdlEventRouter::Route(const SDL_Event& event, World& world) {
    InputState& input = world.input();
    switch (event.type) {
        case SDL_QUIT:
            return true;

        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) return true;
            RouteWindowEvent(event.window, world);
            return false;

        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL copies touches into mouse events; the finger events carry them already.
            const SDL_MouseButtonEvent& b = event.button;
            // Other buttons leave before pointers_ is asked, so releasing the right button cannot
            // end a press of the left one.
            if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return false;
            const Vector2 position = MousePosition(geometry_, b.x, b.y);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                if (auto id = pointers_.MouseDown()) input.QueuePointerDown(*id, position);
            } else if (auto id = pointers_.MouseUp()) {
                input.QueuePointerUp(*id, position);
            }
            return false;
        }

        case SDL_MOUSEMOTION: {
            // Also without a button held: the world keeps the mouse position up to date.
            const SDL_MouseMotionEvent& m = event.motion;
            // While a finger holds pointer 0, mouse motion would drag that finger's pointer to the
            // cursor.
            if (m.which == SDL_TOUCH_MOUSEID || !pointers_.MouseMayMove()) return false;
            input.QueuePointerMove(PointerIds::kMouse, MousePosition(geometry_, m.x, m.y));
            return false;
        }

        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& f = event.tfinger;
            if (f.touchId == SDL_MOUSE_TOUCHID) return false;  // the mouse, copied as a touch
            const Vector2 position = FingerPosition(geometry_, f.x, f.y);
            if (event.type == SDL_FINGERDOWN) {
                input.QueuePointerDown(pointers_.FingerDown(f.touchId, f.fingerId), position);
            } else if (event.type == SDL_FINGERMOTION) {
                // Motion of a finger with no recorded press is dropped, since it has no id to
                // move.
                if (auto id = pointers_.Finger(f.touchId, f.fingerId)) input.QueuePointerMove(*id, position);
            } else if (auto id = pointers_.FingerUp(f.touchId, f.fingerId)) {
                input.QueuePointerUp(*id, position);
            }
            return false;
        }

        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_KeyboardEvent& k = event.key;
            if (k.repeat) return false;  // held keys are the input's business
            if (auto key = MapKey(k.keysym.sym)) {
                if (event.type == SDL_KEYDOWN)
                    input.QueueKeyDown(*key);
                else
                    input.QueueKeyUp(*key);
            }
            return false;
        }

        default:
            return false;
    }
}

// Losing focus does not pause: a window that is visible but not focused goes on running frames.
void SdlEventRouter::RouteWindowEvent(const SDL_WindowEvent& event, World& world) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetFocused(true, world);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetFocused(false, world);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            SetPaused(true, world);
            break;
        // A window may come back from minimised straight to maximised.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            SetPaused(false, world);
            break;
        default:
            break;
    }
}

// Both are told once per change: window systems repeat these events freely.
void SdlEventRouter::SetPaused(bool paused, World& world) {
    // paused_ starts false, so the first SHOWN event of a new window makes no ApplicationPause
    // call.
    if (paused == paused_) return;
    // Stored before the world is told, so paused() already gives the new state during the call.
    paused_ = paused;
    world.ApplicationPause(paused);
}

void SdlEventRouter::SetFocused(bool focused, World& world) {
    // focused_ starts empty, which equals neither true nor false, so the first focus event is
    // passed on whichever way it goes.
    if (focused_ == focused) return;
    focused_ = focused;
    world.ApplicationFocus(focused);
}

}  // namespace mz
