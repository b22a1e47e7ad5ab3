// renderer_choice.h -- the window's renderer, chosen once (renderer_choice.cpp): a graphics card's,
// or the software canvas where OpenGL would be drawn by the processor.
#pragma once

#include <SDL.h>

#include <string>

namespace sdlplatform {

// The renderer of the window (screen().window): where no graphics device may be opened, the
// software canvas at once (OpenGL is then not even started); else an accelerated one paced by the
// vertical blank, replaced by the software canvas where its OpenGL is drawn by the processor; else
// SDL's software renderer. Null where none could be made (SDL_GetError says why).
SDL_Renderer* chooseRenderer();
// Why the software canvas draws in place of OpenGL (the renderer's name, or that there is no
// graphics device); empty where it does not.
const std::string& replacedRenderer();

}  // namespace sdlplatform
