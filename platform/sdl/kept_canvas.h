// kept_canvas.h -- the frame onto the window (kept_canvas.cpp): drawn into a texture of the game's
// screen kept from frame to frame, only where it changed, and copied onto the window, or stretched
// over it through a texture of the window's size kept likewise, again only where it changed.
#pragma once

#include <SDL.h>

#include "platform/sdl/screen_fit.h"

namespace sdlplatform {

// The collected frame, or the one on screen again (shownOne), where the fit puts the picture; in
// fullscreen the bars beside it in their colour.
void drawKeptFrame(bool shownOne, const ScreenFit& fit, SDL_Color bars);
void forgetKeptCanvas();  // the renderer lost what its target textures held
void freeKeptCanvas();

}  // namespace sdlplatform
