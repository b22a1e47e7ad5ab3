// system_help_linux.cpp -- see system_help.h: the drivers of Linux, and the manual page.
#include "platform/sdl/system_help.h"

namespace sdlplatform {

const char driverVariables[] =
    "  SDL_VIDEODRIVER           the video driver (x11, wayland)\n"
    "  SDL_AUDIODRIVER           the sound driver (pulseaudio, alsa, dummy...)\n"
    "  SDL_RENDER_DRIVER         the renderer (opengl, opengles2, software); unset: OpenGL where a\n"
    "                            graphics card draws it, else the game's own software canvas\n";

const char moreToRead[] = "See quarvex(6).";

const char noWindowHint[] = " Is a display available (DISPLAY / WAYLAND_DISPLAY)?";

}  // namespace sdlplatform
