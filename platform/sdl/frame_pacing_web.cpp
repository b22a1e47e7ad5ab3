// frame_pacing_web.cpp -- in the browser the page's animation frames pace the game: each runs one
// frame (web_page/main.cpp), so nothing here ever waits.
#include "platform/sdl/frame_pacing.h"

#include "platform/sdl/frame_report.h"

namespace sdlplatform {

void startPacing(SDL_Renderer*, SDL_Window*) {}
void readRefreshPeriod(SDL_Window*) {}
void notePresent() {}
void awaitFrameTurn() { markFrameSlot(); }
void waitForNextFrame() { markFrameSlot(); }

}  // namespace sdlplatform
