// screen_size.h -- the game's screen in pixels: the window's client area and the drawing surface
// that every coordinate of the game and of the platform interface is a pixel of.
#pragma once

namespace platform {

inline constexpr int screenWidth = 1037;
inline constexpr int screenHeight = 677;

}  // namespace platform
