// draw_calls.h -- a frame as the game's drawing calls, and their drawing (draw_calls.cpp): shared
// by the frame list, the backdrop and the drawing check.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sdl/draw_call.h"
#include "platform/sdl/texture_store.h"

namespace sdlplatform {

struct FrameList {
    uint8_t red = 0, green = 0, blue = 0;  // the frame is cleared in this colour
    std::vector<DrawCall> calls;
    bool operator==(const FrameList&) const = default;
};

void clearIn(const FrameList& list);  // the whole target in the list's colour
// Within a clip rectangle: SDL's clear ignores the clip, a rectangle of the colour does not.
void clearWithin(const FrameList& list, const SDL_Rect& area);
// Draws calls [from, to) onto the renderer's target; plainly: every call a texture, none of them a
// rectangle of its solid colour; within an area (clipped to it): only the calls that reach it.
// True when a solid picture was drawn as a rectangle or a picture blended by the way itself.
bool drawCalls(const DrawCall* from, const DrawCall* to, bool plainly, const SDL_Rect* within = nullptr);
// The calls at the start of both lists that are the same, in lists cleared in the same colour.
size_t sameStart(const FrameList& a, const FrameList& b);
// The pixels of calls [from, to) of the list, blended ones counted twice, in screens.
double screensOf(const FrameList& list, size_t from, size_t to);

}  // namespace sdlplatform
