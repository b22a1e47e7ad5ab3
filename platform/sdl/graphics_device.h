// graphics_device.h -- whether a graphics card or the processor draws what the window's renderer
// draws: the system's own signs (graphics_device_linux.cpp, graphics_device_windows.cpp) and the
// OpenGL renderer's name, asked alike on both (graphics_device.cpp).
#pragma once

#include <SDL.h>

#include <string>

namespace sdlplatform {

// Why the processor would draw the window whatever renderer is made, known before any is: on
// Linux, no device that a graphics card's OpenGL draws through may be opened; under Wine, the
// OpenGL that its Direct3D is drawn through is the processor's (its name). Empty where a graphics
// card may draw it, or the system cannot tell before.
std::string processorDrawsAhead();
// The renderer made, where the processor draws it: the name of what draws (Mesa's llvmpipe behind
// OpenGL; Windows' basic render driver behind Direct3D). Empty where a graphics card draws it.
std::string drawnByProcessor(SDL_Renderer* renderer);
// The name of the current OpenGL context's renderer where it is one the processor draws
// (llvmpipe, softpipe, a software rasterizer); else empty.
std::string processorOpenGl();
// The system's own part of drawnByProcessor, for a renderer other than OpenGL.
std::string systemDrawnByProcessor(SDL_Renderer* renderer);
// What an accelerated renderer draws through: OpenGL for SDL's OpenGL renderers, else (and where
// none was made yet) the system's own, systemInterface: "OpenGL" on Linux, "Direct3D" on Windows.
const char* drawingInterface(SDL_Renderer* renderer);
const char* systemInterface();

}  // namespace sdlplatform
