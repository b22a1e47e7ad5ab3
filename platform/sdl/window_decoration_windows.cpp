// window_decoration_windows.cpp -- see window_decoration.h.
//
// On Windows, SDL fills the screen with a window of no caption and no border, and gives both back
// when it leaves fullscreen; Windows draws them again. Under wine, on an X display, a window
// manager draws them: wine tells it that the window has no decorations while it fills the screen,
// and that it has them again afterwards, but that second word comes while the manager still holds
// the window in fullscreen, and a manager such as jwm then keeps it outside its frame. Taking the
// border away and giving it back once more, after fullscreen, tells the manager again when it
// listens. Only under wine: Windows itself needs nothing.
#include "platform/sdl/window_decoration.h"

#include "platform/sdl/under_wine.h"

namespace sdlplatform {

void decorateAgain(SDL_Window* window) {
    if (!underWine()) return;
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowBordered(window, SDL_TRUE);
}

}  // namespace sdlplatform
