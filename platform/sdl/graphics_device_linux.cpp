// graphics_device_linux.cpp -- a graphics card's OpenGL devices on Linux: Mesa's /dev/dri and
// NVIDIA's /dev/nvidiactl, any of them that this user may open. The renderers on Linux other than
// OpenGL are SDL's own software one.
#include "platform/sdl/graphics_device.h"

#include <dirent.h>
#include <unistd.h>

#include <string>

namespace sdlplatform {
namespace {

bool graphicsDeviceOpens() {
    if (access("/dev/nvidiactl", R_OK | W_OK) == 0) return true;
    DIR* dri = opendir("/dev/dri");
    if (dri == nullptr) return false;
    bool found = false;
    while (const dirent* entry = readdir(dri)) {
        const std::string name = entry->d_name;
        if ((name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) &&
            access(("/dev/dri/" + name).c_str(), R_OK | W_OK) == 0)
            found = true;
    }
    closedir(dri);
    return found;
}

}  // namespace

std::string processorDrawsAhead() { return graphicsDeviceOpens() ? std::string() : "no graphics device"; }

std::string systemDrawnByProcessor(SDL_Renderer*) { return {}; }

const char* systemInterface() { return "OpenGL"; }

}  // namespace sdlplatform
