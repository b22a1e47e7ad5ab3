// window_decoration.h -- the window's title bar and border given back after it filled the screen
// (window_decoration_linux.cpp, window_decoration_windows.cpp).
#pragma once

#include <SDL.h>

namespace sdlplatform {

// Called when the window has left fullscreen.
void decorateAgain(SDL_Window* window);

}  // namespace sdlplatform
