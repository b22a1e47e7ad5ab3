// frame_pacing.h -- each frame's turn (frame_pacing.cpp). Presenting waits for the vertical blank
// where the renderer can; where it cannot (no vsync, the software renderer, a virtual display),
// the frames are paced here to the display's refresh.
#pragma once

#include <SDL.h>

namespace sdlplatform {

// A new renderer: whether it waits for the vertical blank, and the display's refresh.
void startPacing(SDL_Renderer* renderer, SDL_Window* window);
void readRefreshPeriod(SDL_Window* window);  // the window went to another display
// Right after a present: measures whether it waited for the vertical blank (pacing the frames
// here from then on when not), and the next frame's turn where it did.
void notePresent();
// Where the frames are paced here, waits for the next frame's turn; else notes that it came.
void awaitFrameTurn();
// A frame not presented still takes its refresh period, for the game counts its time in frames.
void waitForNextFrame();

}  // namespace sdlplatform
