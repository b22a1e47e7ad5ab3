// screen.h -- the window and its renderer (window.cpp), shared by the files that draw in it, read
// the pointer over it or hold the frame loop under a dialog.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/sdl/screen_fit.h"

namespace sdlplatform {

struct Screen {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool topmostWanted = false;     // what the game asked for; dialogs lower it for a while
    bool closePending = false;      // a close request taken from the queue, not yet answered
};

Screen& screen();

// True while the window fills its display (fullscreen on the desktop).
bool fillsDisplay();
// Where the picture lies in a window or output of this size: stretched over all of it, or in
// fullscreen with its proportions kept.
ScreenFit pictureIn(int width, int height);
// The part of a picture of width x height that a changed area of the screen reaches when the screen
// is stretched smoothly over it (stretchedArea, as a rectangle).
inline SDL_Rect stretchedRect(const SDL_Rect& a, int width, int height) {
    const ScreenFit p = stretchedArea(a.x, a.y, a.w, a.h, width, height);
    return {p.x, p.y, p.width, p.height};
}

// Prints why no window could be made and ends the program with status 1 (life_cycle.cpp).
[[noreturn]] void failWithoutWindow(const std::string& reason);
// The window, its renderer and all drawn with them let go (at the end).
void destroyScreen();

// Shows the last finished frame again (while a dialog holds the frame loop).
void showCanvasAgain();
// Takes every pending event while a dialog runs: remembers a close request, repaints on exposure.
void pumpWhileBlocked();

}  // namespace sdlplatform
