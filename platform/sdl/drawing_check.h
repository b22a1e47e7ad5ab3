// drawing_check.h -- the drawing check (QUARVEX_CHECK_DRAWING=1; drawing_check.cpp): a frame drawn
// with a shortcut against the same frame drawn plainly, both read back; the pixels that differ
// are counted in the frame report. For tests.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/sdl/draw_calls.h"

namespace sdlplatform {

bool drawingChecked();  // the check is wanted
// The frame just drawn from the list (a shortcut taken: the backdrop, a solid picture as a
// rectangle, areas drawn over the last frame), against the list drawn plainly, left on screen.
void checkDrawing(const FrameList& list);
// One more checked picture: the pixels of drawn that differ from plain's in colour.
void countCheckedPixels(const std::vector<uint32_t>& drawn, const std::vector<uint32_t>& plain);
void writeDrawingCheckReport(std::FILE* f);  // its lines in the frame report, when it is wanted

}  // namespace sdlplatform
