// system_help_windows.cpp -- see system_help.h: the drivers of Windows (its one video driver needs
// no choosing), the read-me beside the game, and no display to name.
#include "platform/sdl/system_help.h"

namespace sdlplatform {

const char driverVariables[] =
    "  SDL_AUDIODRIVER           the sound driver (wasapi, directsound, winmm, dummy)\n"
    "  SDL_RENDER_DRIVER         the renderer (direct3d, direct3d11, direct3d12, opengl,\n"
    "                            opengles2, software); unset: the first of them that works\n";

const char moreToRead[] = "See README.txt beside quarvex.exe.";

const char noWindowHint[] = "";  // Windows has its desktop whenever a program runs

}  // namespace sdlplatform
