// pointer_hold.h -- the pointer held within the game's window while the game has it, the frame
// the window manager or the system draws around the window included, so that its own buttons
// (close, maximise) and its edges still take their clicks (pointer_hold_linux.cpp,
// pointer_hold_windows.cpp, pointer_hold_web.cpp).
#pragma once

#include <SDL.h>

#include <optional>

namespace sdlplatform {

// Holds the pointer for another snapshot: within the window and its frame while the window is
// shown, not minimised and has the keyboard; free otherwise, and while the window manager moves or
// resizes the frame. Gives where the pointer is, in the window's own pixels, when it lies outside
// the window's area (on the frame), where that can be told.
std::optional<SDL_Point> holdPointer(SDL_Window* window);
// Lets the pointer go: a dialog of another program needs it, or the window goes.
void letPointerGo(SDL_Window* window);

// SDL's own hold, within the window's area alone, where the frame cannot be reached otherwise.
inline void holdWithinWindowArea(SDL_Window* window, bool on) {
    if ((SDL_GetWindowMouseGrab(window) != SDL_FALSE) != on) SDL_SetWindowMouseGrab(window, on ? SDL_TRUE : SDL_FALSE);
}

}  // namespace sdlplatform
