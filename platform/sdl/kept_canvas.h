// kept_canvas.h -- the frame onto the window through the renderer's textures (kept_canvas.cpp):
// drawn into a texture of the game's screen kept from frame to frame, only where it changed, and
// copied onto the window, or stretched over it through a texture of the window's size kept
// likewise, again only where it changed.
#pragma once

#include <memory>

#include "platform/sdl/window_way.h"

namespace sdlplatform {

// The way for any renderer that draws into the window itself (a graphics card's, SDL's own
// software renderer); its textures are made when first needed.
std::unique_ptr<WindowWay> keptCanvas();

}  // namespace sdlplatform
