// screen_size.h -- the game's screen in pixels: the canvas is drawn at this size, and the window
// opens at it.
#pragma once

namespace sdlplatform {

constexpr int screenWidth = 1037;
constexpr int screenHeight = 677;

}  // namespace sdlplatform
