// stretch.h -- the game's screen stretched smoothly over a picture of another size, in the
// processor (stretch.cpp), for the software canvas.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace sdlplatform {

// The screen's pixels (32 bits each, screenWidth x screenHeight, rows fromPitch bytes apart)
// stretched over a picture of width x height, within the area a of the picture, into pixels whose
// first is the picture's top-left (rows pitch bytes apart). Bilinear, as the simulator's
// screenshots and the OpenGL renderer: a pixel X of a picture W wide samples the screen at
// (X + 0.5) * 1037 / W - 0.5. Every pixel is worked out from its own position alone, so stretching
// an area gives the very pixels of stretching all of it. The pixels written are opaque.
void stretchArea(const uint8_t* from, int fromPitch, int width, int height, const SDL_Rect& a, uint8_t* to, int pitch);
// The pixels of a picture of width x height whose values the screen's area a takes part in, and
// no others: the columns and rows that read a column and a row of the area with a weight above
// nought. Empty (w or h 0) where none does: a picture smaller than the screen passes some over.
SDL_Rect stretchedReach(const SDL_Rect& a, int width, int height);

}  // namespace sdlplatform
