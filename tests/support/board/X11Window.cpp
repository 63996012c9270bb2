/*
 * Asks SDL for the window's native handle; a null window or a failed query also gives 0.
 */
#include "tests/support/board/X11Window.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace mz::test {

std::uint64_t X11WindowId(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL checks this version in the query, so it must be set first.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
#if defined(SDL_VIDEO_DRIVER_X11)
    return static_cast<std::uint64_t>(info.info.x11.window);
#else
    return 0;
#endif
}

}  // namespace mz::test
