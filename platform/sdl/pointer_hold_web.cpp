// pointer_hold_web.cpp -- see pointer_hold.h. The page's canvas has no frame of its own: SDL's hold
// as it is.
#include "platform/sdl/pointer_hold.h"

namespace sdlplatform {

std::optional<SDL_Point> holdPointer(SDL_Window* window) {
    holdWithinWindowArea(window, true);
    return std::nullopt;
}

void letPointerGo(SDL_Window* window) { holdWithinWindowArea(window, false); }

}  // namespace sdlplatform
