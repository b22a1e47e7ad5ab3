// window_frame.h -- each frame onto the window (window_frame.cpp): the way onto it chosen once,
// the frame compared with the one on screen, drawn through the way and presented; and the one
// call that says what is shown is lost.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>

#include "platform/sdl/solid_area.h"

namespace sdlplatform {

// Chooses the renderer (screen().renderer) and the way onto the window, and watches the events
// that lose what is shown; false where no renderer could be made (SDL_GetError says why).
bool startWindowFrame();
// The frame is to be drawn: it differs from the one on screen, or the window no longer shows that
// one as it was drawn. The pictures the frame draws for the first time are made textures first.
bool frameToDraw();
void drawFrame();     // the collected frame onto the window; it is the one on screen from now on
void presentFrameDrawn();
// What is shown is lost (the renderer lost its targets; the window its pixels, its size or its
// fullscreen): every holder of the frame on screen lets go, and the next frame is drawn whole.
void shownLost();
// A rectangle of one colour blended straight onto the way's canvas where it can
// (WindowWay::blendOntoCanvas); false where the renderer is to fill it.
bool blendOntoCanvas(const SDL_Rect& rect, const uint8_t* colour, uint8_t alpha);
// An area of a backdrop and pictures of one colour drawn straight onto the way's canvas where it
// can (WindowWay::drawSolidArea); false where the renderer is to draw it.
bool drawSolidAreaOntoCanvas(const SDL_Rect& area, const uint32_t* pixels, std::span<const SolidRect> rects);
// A picture blended straight onto the way's canvas where it can (WindowWay::blendPictureOntoCanvas);
// false where the renderer is to copy it.
bool blendPictureOntoCanvas(SDL_Texture* texture, const SDL_Rect& rect);
bool setBarColour(SDL_Color colour);  // beside the picture in fullscreen; true when it changed
// Every holder of a frame let go: the way, the frame lists, the backdrop.
void freeWindowFrame();

}  // namespace sdlplatform
