// window_size.cpp -- the window held within the displays' bounds.
#include "platform/sdl/window_size.h"

#include <algorithm>

#include "platform/sdl/screen.h"
#include "platform/screen_size.h"

namespace sdlplatform {

// Caps the window at the union of the displays' bounds, and gives SDL an oversized width and
// height again so that it applies the cap.
void limitWindowSize() {
    SDL_Window* w = screen().window;
    if (w == nullptr) return;
    SDL_Rect all{0, 0, 0, 0};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        // The union with the empty starting rectangle is the display itself; two of 1920 x 1080
        // side by side give 3840 x 1080.
        if (SDL_GetDisplayBounds(i, &bounds) == 0) SDL_UnionRect(&all, &bounds, &all);
    }
    SDL_SetWindowMaximumSize(w, std::max(all.w, platform::screenWidth), std::max(all.h, platform::screenHeight));
}

void keepWithinMaximum(int width, int height) {
    int maxWidth = 0, maxHeight = 0;
    SDL_GetWindowMaximumSize(screen().window, &maxWidth, &maxHeight);
    // A maximum of zero means none was set.
    if (maxWidth > 0 && maxHeight > 0 && (width > maxWidth || height > maxHeight))
        SDL_SetWindowSize(screen().window, width, height);
}

void keepWithinMaximumNow() {
    SDL_PumpEvents();
    int width = 0, height = 0;
    SDL_GetWindowSize(screen().window, &width, &height);
    keepWithinMaximum(width, height);
}

}  // namespace sdlplatform
