// picture_blend.h -- a picture blended with its own alpha onto the software canvas by the game
// (picture_blend.cpp): the dialog over the dimmed screen in every frame of its slide, the pieces
// of the editor's board. The sums are those of SDL's blit of a picture of that pixel order onto
// a canvas of the other at full opacity, so the pixels are the very same, eight at a time where
// the processor has AVX2.
#pragma once

#include <cstdint>

namespace sdlplatform {

// Over width x height pixels of 0xAARRGGBB from `to` (`toPitch` bytes a row), the picture's pixels
// from `from` (red, green, blue, alpha bytes in memory; `fromPitch` bytes a row) blended with their
// alpha a: a pixel of alpha 0 leaves the canvas as it is, one of 255 replaces it, any other mixes
// each colour channel as c + (picture - c) * a / 256 (in whole numbers, red and blue side by
// side in one 32-bit sum) and the alpha as a + canvas alpha * (255 - a) / 256.
void blendPicture(const uint8_t* from, int fromPitch, uint8_t* to, int toPitch, int width, int height);

}  // namespace sdlplatform
