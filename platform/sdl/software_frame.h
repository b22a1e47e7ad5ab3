// software_frame.h -- the frame without a graphics card (software_frame.cpp): SDL's software
// renderer into a canvas of the game's screen in memory, copied or stretched into the window's own
// pixels only where the frame changed, and sent to the display area by area.
#pragma once

#include "platform/sdl/window_way.h"

namespace sdlplatform {

// The software renderer of the canvas, drawn into the window's own pixels, and its way. Null
// where the window cannot give them as the stretch writes them (32 bits, red, green, blue from the
// top).
ChosenWay softwareFrame();
// WindowWay::blendOntoCanvas for a way whose renderer is SDL's software one over canvas (this one
// and the page's).
bool blendOntoSoftwareCanvas(SDL_Surface* canvas, const SDL_Rect& rect, const uint8_t* colour, uint8_t alpha);
// WindowWay::blendPictureOntoCanvas for such a way, where the processor blends eight pixels at a
// time (vector_width.h) and the texture can be locked (made for streaming).
bool blendPictureOntoSoftwareCanvas(SDL_Surface* canvas, SDL_Texture* texture, const SDL_Rect& rect);

}  // namespace sdlplatform
