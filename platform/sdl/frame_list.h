// frame_list.h -- the frame's drawing calls (frame_list.cpp), collected as the game makes them and
// drawn when it is presented, so that a frame equal to the one on screen need not be drawn again.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/draw_calls.h"

namespace sdlplatform {

void startFrameList(uint8_t red, uint8_t green, uint8_t blue);  // the frame is cleared in this colour
void collectDrawCall(const DrawCall& call);
// Makes textures of the pictures that the frame draws for the first time; false when the frame
// is the same as the one on screen (same calls, same values, same pictures).
bool frameListChanged();
void drawFrameList(bool shownOne);  // draws the collected frame, or the one on screen
// The areas of the screen (merged rectangles, found by the change finder: change_finder.h) where
// the collected frame may differ from the one on screen; false when it is to be drawn whole (none
// on screen, another clear colour).
bool changedAreas(std::vector<SDL_Rect>& areas);
// Draws the collected frame within those areas only, over the one on screen.
void drawFrameListWithin(const std::vector<SDL_Rect>& areas);
// The collected frame as its calls, for a way that draws them itself (the page's canvas).
const FrameList& collectedFrameList();
bool frameListShown();      // there is a frame on screen to draw again
void noteFrameListShown();  // the collected frame is now on screen
// The sprites changed (a load, a copy): what is on screen may no longer match, and a call of the
// backdrop may name a picture that is no longer the same.
void forgetFrameLists();

}  // namespace sdlplatform
