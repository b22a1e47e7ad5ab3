// fullscreen_web.cpp -- F11 and Alt+Enter in the browser: the page's picture fills the screen
// through the browser's fullscreen, its proportions kept, the frame's colour around it (page.js).
// The page's canvas keeps the game's size all the while: only the page scales it.
#include "platform/platform.h"
#include "platform/sdl/page.h"

namespace platform {

void setFullscreen(bool on) {
    if (sdlplatform::pageFillsDisplay() == on) return;
    sdlplatform::setPageFullscreen(on);
}

}  // namespace platform
