#pragma once
// The X11 id of an SDL window, for tools that address windows by id (xdotool). Kept
// apart because the X11 headers define names (None, Bool, Status) the game uses.

#include <cstdint>

struct SDL_Window;

namespace mz::test {

// 0 when the window is not an X11 window.
std::uint64_t X11WindowId(SDL_Window* window);

}  // namespace mz::test
