// start_failure_windows.cpp -- see showStartFailure in start_failure.h: a program started from its
// icon has no standard error that anyone reads, so the reason is shown in a message box too.
#include "platform/sdl/start_failure.h"

#include <SDL.h>

namespace sdlplatform {

void showStartFailure(const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quarvex", text.c_str(), nullptr);
}

}  // namespace sdlplatform
