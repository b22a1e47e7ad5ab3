// fullscreen.cpp -- the window filling its display on the desktop (the page's twin:
// fullscreen_web.cpp).
#include "platform/platform.h"
#include "platform/sdl/screen.h"
#include "platform/sdl/window_decoration.h"
#include "platform/sdl/window_frame.h"

namespace platform {

void setFullscreen(bool on) {
    SDL_Window* w = sdlplatform::screen().window;
    if (w == nullptr || sdlplatform::fillsDisplay() == on) return;
    // The desktop's own mode: no change of the display's resolution, the picture is scaled.
    SDL_SetWindowFullscreen(w, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!on) sdlplatform::decorateAgain(w);
    sdlplatform::shownLost();
}

}  // namespace platform
