// renderer_choice.h -- the window's renderer and the frame's way onto the window, chosen once
// (renderer_choice.cpp): a graphics card's with the kept canvas, or the software canvas where
// OpenGL or Direct3D would be drawn by the processor.
#pragma once

#include <string>

#include "platform/sdl/window_way.h"

namespace sdlplatform {

// The renderer of the window (screen().window) and its way: where the processor would draw any
// renderer (no graphics device may be opened, on Linux or under Wine), the software canvas at once
// (no accelerated renderer is even started); else an accelerated renderer paced by the vertical
// blank, replaced by the software canvas where the processor draws it; else SDL's software renderer. The kept canvas goes with a renderer that draws
// into the window itself. Null where none could be made (SDL_GetError says why).
ChosenWay chooseWindowWay();
// Why the software canvas draws in place of an accelerated renderer (what draws it in the
// processor, or that there is no graphics device); empty where it does not.
const std::string& replacedRenderer();
// What the software canvas draws in place of: "OpenGL" or "Direct3D"; empty where it does not.
const char* replacedDrawing();

}  // namespace sdlplatform
