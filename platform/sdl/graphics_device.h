// graphics_device.h -- whether a graphics card could draw the window's OpenGL
// (graphics_device_linux.cpp, graphics_device_windows.cpp).
#pragma once

namespace sdlplatform {

// False where no device that a graphics card's OpenGL draws through may be opened: OpenGL would
// be drawn by the processor. True where the system cannot tell.
bool graphicsDeviceOpens();

}  // namespace sdlplatform
