// solid_area.h -- an area of the software canvas where the frame shows only its still backdrop
// and pictures of one colour over it (the editor's pulsing grid), drawn in the processor in one
// pass (solid_area.cpp): the backdrop's pixels copied in and each rectangle filled or blended over
// them, with none of the renderer's work per call. The pixels are those the renderer gives.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>

namespace sdlplatform {

// A picture of one opaque colour drawn at an opacity: filled where it is 255, else blended.
struct SolidRect {
    SDL_Rect rect;
    uint8_t red, green, blue, alpha;
};

// Within the area of pixels (0xAARRGGBB from the first, pitch bytes a row): the backdrop's pixels
// of the area (its rows one after the other), then each rectangle in turn, within the area only.
void drawSolidArea(uint8_t* pixels, int pitch, const SDL_Rect& area, const uint32_t* backdrop,
                   std::span<const SolidRect> rects);

}  // namespace sdlplatform
