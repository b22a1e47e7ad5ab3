// renderer_choice.h -- the window's renderer, chosen once (renderer_choice.cpp): a graphics card's,
// or the software canvas where OpenGL or Direct3D would be drawn by the processor.
#pragma once

#include <SDL.h>

#include <string>

namespace sdlplatform {

// The renderer of the window (screen().window): where the processor would draw any renderer (no
// graphics device may be opened; Wine over llvmpipe), the software canvas at once (no accelerated
// renderer is even started); else an accelerated one paced by the vertical blank, replaced by the
// software canvas where the processor draws it; else SDL's software renderer. Null where none
// could be made (SDL_GetError says why).
SDL_Renderer* chooseRenderer();
// Why the software canvas draws in place of an accelerated renderer (what draws it in the
// processor, or that there is no graphics device); empty where it does not.
const std::string& replacedRenderer();
// What the software canvas draws in place of: "OpenGL" or "Direct3D"; empty where it does not.
const char* replacedDrawing();

}  // namespace sdlplatform
