// window_size.h -- the window's largest size (window_size.cpp): all the displays together.
#pragma once

namespace sdlplatform {

// The window may grow to cover all the displays together, no further: its back buffer grows with
// it, and a window some thousands of pixels a side takes gigabytes or brings the renderer down.
// Never below the game's own size, which every (re)opening of the window asks for.
void limitWindowSize();
// A window manager keeps the window within its maximum size; without one, any program can resize
// it, and the game shrinks it back (SDL_SetWindowSize holds to the maximum).
void keepWithinMaximum(int width, int height);
// Right before the window's back buffer is drawn: a size beyond the maximum that came since the
// frame's events were taken is undone first, before the renderer makes a buffer of that size.
void keepWithinMaximumNow();

}  // namespace sdlplatform
