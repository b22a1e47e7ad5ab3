// backdrop.h -- a still scene under a sliding dialog, drawn once into a texture (backdrop.cpp).
// A frame that begins with the same calls as the last two frames (a dialog sliding in over a
// still scene and its dim) draws that beginning once into a texture of the screen's size; frames
// that begin the same way copy it and draw only the rest.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/sdl/draw_calls.h"

namespace sdlplatform {

// The number of calls at the start of the list that the backdrop holds; 0 when it holds none of
// them. Given the two frames shown last (null when the list is not the collected frame, or when
// none is on screen), it is made anew where they began the same way for longer; for a frame drawn
// only in areas (inAreas), where that beginning has stayed the same for some frames.
size_t backdropFor(const FrameList& list, const FrameList* shown, const FrameList* shownBefore, bool inAreas);
void drawBackdrop();   // over the whole screen, in place of the clear and the calls it holds
// The backdrop's pixels within an area of the screen (0xAARRGGBB, the area's rows one after the
// other), read from its texture the first time the area is asked for and kept while the backdrop
// holds: the same few areas come back frame after frame (the lines of the editor's grid). Null
// where they cannot be read.
const uint32_t* backdropPixelsWithin(const SDL_Rect& area);
void ageBackdrop();    // once a frame: unused for a while, its texture goes
void forgetBackdrop(); // what it holds is no longer to be trusted (the renderer lost it, the pictures changed)
void freeBackdrop();

}  // namespace sdlplatform
