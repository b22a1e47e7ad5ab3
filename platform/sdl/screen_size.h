// screen_size.h -- the game's screen in pixels (platform/screen_size.h) under the SDL platform's
// names: the canvas is drawn at this size, and the window opens at it.
#pragma once

#include "platform/screen_size.h"

namespace sdlplatform {

using platform::screenHeight;
using platform::screenWidth;

}  // namespace sdlplatform
