// software_frame.h -- the frame without a graphics card (software_frame.cpp): SDL's software
// renderer into a canvas of the game's screen in memory, copied or stretched into the window's own
// pixels only where the frame changed, and sent to the display area by area.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/sdl/screen_fit.h"

namespace sdlplatform {

// The software renderer of the canvas, drawn into the window's own pixels: the frame's way from
// now on. Null where the window cannot give them as the stretch writes them (32 bits, red, green,
// blue from the top).
SDL_Renderer* startSoftwareFrame();
bool drawsInSoftware();
void windowPixelSize(int& width, int& height);  // the window's client area in pixels
// The collected frame, or the one on screen again (shownOne), where the fit puts the picture; in
// fullscreen the bars beside it in their colour.
void drawSoftwareFrame(bool shownOne, const ScreenFit& fit, SDL_Color bars);
// A rectangle of one colour blended at `alpha` straight onto the canvas, in one pass, where the
// software renderer draws onto it (not into a texture): the same pixels as its own blended fill,
// at a fraction of the cost. False where it does not (the caller then fills it as usual).
bool blendOntoCanvas(const SDL_Rect& rect, const uint8_t* colour, uint8_t alpha);
void presentSoftwareFrame();   // sends the areas drawn to the display
void forgetSoftwareFrame();    // neither the canvas nor the window holds the frame any more
void forgetSoftwareWindow();   // the window lost its pixels (exposed): all of them are sent again
void freeSoftwareFrame();

}  // namespace sdlplatform
