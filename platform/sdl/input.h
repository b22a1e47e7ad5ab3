// input.h -- the input events and the pointer capture (input.cpp).
#pragma once

#include <SDL.h>

namespace sdlplatform {

// The event filter: counts each press and release of the keys and the button the game reads, as
// SDL takes them from the system, and keeps them out of the queue.
int SDLCALL keepInputEvents(void* unused, SDL_Event* event);
// Pointer: free it for another program's window, and take it back.
bool pointerCaptured();
void setPointerCaptured(bool captured);

}  // namespace sdlplatform
