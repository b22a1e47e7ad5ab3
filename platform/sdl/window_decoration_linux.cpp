// window_decoration_linux.cpp -- see window_decoration.h. SDL leaves fullscreen through the window
// manager's fullscreen state, and the manager puts its frame back by itself.
#include "platform/sdl/window_decoration.h"

namespace sdlplatform {

void decorateAgain(SDL_Window*) {}

}  // namespace sdlplatform
