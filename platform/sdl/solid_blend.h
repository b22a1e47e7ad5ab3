// solid_blend.h -- a rectangle of one colour blended over the software canvas in one pass: the dim
// behind a dialog covers the whole screen in every frame of its slide, and SDL's own blended fill
// divides per channel and pixel. The sums are SDL's, so the pixels are the very same.
#pragma once

#include <cstdint>

namespace sdlplatform {

// Over width x height pixels of 0xAARRGGBB from `pixels`, `pitch` bytes a row, each channel c of
// the colour (red, green, blue, and alpha for the alpha channel) blended at `alpha`:
// (255 - alpha) * pixel / 255 + c * alpha / 255, in whole numbers, as SDL's software renderer
// blends a filled rectangle.
void blendSolid(uint8_t* pixels, int pitch, int width, int height, uint8_t red, uint8_t green, uint8_t blue,
                uint8_t alpha);

}  // namespace sdlplatform
